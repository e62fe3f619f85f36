#include "ResourceImages.h"

#include "res/ToolbarResources.h"

#include <QBitmap>
#include <QString>

namespace vitrino {

QPixmap LoadBitmapResource(int id) {
    return QPixmap(QString::fromLatin1(kBitmapResourcePrefix) + QString::number(id) + QStringLiteral(".png"));
}

std::vector<QPixmap> LoadImageStrip(int id, QSize imageSize, QColor transparent) {
    QPixmap strip = LoadBitmapResource(id);
    std::vector<QPixmap> images;
    if (strip.isNull() || imageSize.isEmpty())
        return images;
    strip.setMask(strip.createMaskFromColor(transparent, Qt::MaskInColor));
    for (int x = 0; x + imageSize.width() <= strip.width(); x += imageSize.width())
        images.push_back(strip.copy(QRect(QPoint(x, 0), imageSize)));
    return images;
}

QCursor LinkCursor() {
    const QPixmap hand(QStringLiteral(":/res/cursor156.png"));
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 6, 1);
}

} // namespace vitrino
