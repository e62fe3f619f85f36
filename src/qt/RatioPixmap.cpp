/*
 * On screens above ratio 1 tries the double-size drawing first and falls back to the plain file
 * when that does not load.
 */
#include "RatioPixmap.h"

namespace vitrino {

QPixmap LoadPixmapForRatio(const QString& path, qreal ratio) {
    constexpr qreal kDoubleRatio = 2.0;
    if (ratio > 1.0) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        // Without a dot the suffix goes at the end.
        QPixmap sharp(dot < 0 ? path + QLatin1String("@2x")
                              : QString(path).insert(dot, QLatin1String("@2x")));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(kDoubleRatio);
            return sharp;
        }
    }
    return QPixmap(path);
}

} // namespace vitrino
