#pragma once

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <vector>

namespace vitrino {

// Bitmap resource `id` (":/res/bitmap<id>.png") for a screen of the device pixel ratio: above 1 its
// drawing at double size (":/res/bitmap<id>@2x.png") where there is one, carrying the ratio 2, so it
// is drawn sharp at its 1× size. A null pixmap when there is none.
QPixmap LoadBitmapResource(int id, qreal ratio);

// A strip of equally wide images (imageSize in logical pixels) cut from bitmap `id` for the device
// pixel ratio, with `transparent` made transparent; empty when the bitmap is missing.
std::vector<QPixmap> LoadImageStrip(int id, QSize imageSize, QColor transparent, qreal ratio);

// The strip's images as icons that hold the 1× and the 2× drawing, so each screen gets its own.
std::vector<QIcon> LoadIconStrip(int id, QSize imageSize, QColor transparent);

// The pointing hand over links (cursor resource 156) for a screen of the device pixel ratio.
QCursor LinkCursor(qreal ratio);

} // namespace vitrino
