#pragma once

#include <QPixmap>
#include <QString>

namespace vitrino {

// The picture file at path (a resource such as ":/res/bitmap131.png") for a screen of the device pixel
// ratio: above 1 its drawing at double size beside it ("bitmap131@2x.png") where there is one, carrying
// the ratio 2, so that it takes the room of the 1× drawing and is drawn sharp. A null pixmap when
// neither exists.
QPixmap LoadPixmapForRatio(const QString& path, qreal ratio);

} // namespace vitrino
