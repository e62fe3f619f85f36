/*
 * Derives font sizes and a width factor from the application's current font, so a result is valid
 * until that font changes.
 */
#include "DesignFonts.h"

#include <QApplication>
#include <QFontMetricsF>

namespace vitrino {

QFont DesignFont(int tenthsOfPoint, int weight) {
    QFont font = QApplication::font();
    const double ratio = tenthsOfPoint / 80.0;
    // A font set in pixels reports a point size of -1 and is scaled by its pixel size instead.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * ratio)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

double DesignScale() {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average letter width: 7.5 pixels give a scale of 1.25, while 5 pixels are raised to 1.
    const double baseUnit = QFontMetricsF(DesignFont(80)).horizontalAdvance(letters) / letters.size();
    constexpr double kClassicBaseUnit = 6.0;
    return std::max(1.0, baseUnit / kClassicBaseUnit);
}

} // namespace vitrino
