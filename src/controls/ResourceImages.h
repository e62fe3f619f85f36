#pragma once

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QSize>

#include <vector>

namespace vitrino {

// Bitmap resource `id` (":/res/bitmap<id>.png"); a null pixmap when there is none.
QPixmap LoadBitmapResource(int id);

// A strip of equally wide images cut from bitmap `id`, with `transparent` made transparent;
// empty when the bitmap is missing.
std::vector<QPixmap> LoadImageStrip(int id, QSize imageSize, QColor transparent);

// The pointing hand over links (cursor resource 156).
QCursor LinkCursor();

} // namespace vitrino
