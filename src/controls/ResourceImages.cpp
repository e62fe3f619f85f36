/*
 * Loads numbered PNG resources and cuts image strips into single pictures. LoadIconStrip cuts the
 * same strip for ratio 1 and ratio 2 and pairs the pieces by index. Strips and the cursor alike
 * leave the choice of drawing to LoadPixmapForRatio.
 */
#include "ResourceImages.h"

#include "qt/RatioPixmap.h"
#include "res/ToolbarResources.h"

#include <QBitmap>

namespace vitrino {
namespace {

constexpr qreal kDoubleRatio = 2.0;

} // namespace

QPixmap LoadBitmapResource(int id, qreal ratio) {
    return LoadPixmapForRatio(
        QString::fromLatin1(kBitmapResourcePrefix) + QString::number(id) + QLatin1String(".png"), ratio);
}

std::vector<QPixmap> LoadImageStrip(int id, QSize imageSize, QColor transparent, qreal ratio) {
    QPixmap strip = LoadBitmapResource(id, ratio);
    std::vector<QPixmap> images;
    // The size check also protects the loop below, which would never advance with a width of 0.
    if (strip.isNull() || imageSize.isEmpty())
        return images;
    // The ratio of the drawing actually loaded counts, not the one asked for: a 16×16 image is cut
    // as 32×32 pixels only from a drawing with ratio 2.
    const qreal stripRatio = strip.devicePixelRatio();
    const QSize pixels = (QSizeF(imageSize) * stripRatio).toSize();
    // Masking the whole strip first lets every copied piece carry its transparency.
    strip.setMask(strip.createMaskFromColor(transparent, Qt::MaskInColor));
    // A remainder narrower than one image is dropped: 50 pixels give three images of 16.
    for (int x = 0; x + pixels.width() <= strip.width(); x += pixels.width()) {
        images.push_back(strip.copy(QRect(QPoint(x, 0), pixels)));
        images.back().setDevicePixelRatio(stripRatio);
    }
    return images;
}

std::vector<QIcon> LoadIconStrip(int id, QSize imageSize, QColor transparent) {
    const std::vector<QPixmap> plain = LoadImageStrip(id, imageSize, transparent, 1.0);
    const std::vector<QPixmap> sharp = LoadImageStrip(id, imageSize, transparent, kDoubleRatio);
    std::vector<QIcon> icons;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        QIcon& icon = icons.emplace_back(plain[i]);
        // Without a double-size drawing the second strip has another ratio and adds nothing to the
        // icon.
        if (i < sharp.size() && sharp[i].devicePixelRatio() == kDoubleRatio)
            icon.addPixmap(sharp[i]);
    }
    return icons;
}

QCursor LinkCursor(qreal ratio) {
    // The hot spot is the finger tip, in the cursor's 1× pixels whatever drawing is taken.
    const QPixmap hand = LoadPixmapForRatio(QStringLiteral(":/res/cursor156.png"), ratio);
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 6, 1);
}

} // namespace vitrino
