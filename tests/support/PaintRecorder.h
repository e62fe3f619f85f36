#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QWidget;

namespace vitrino::test {

// A text as a widget's painter drew it: the part of it left inside the clip, in the window's device
// pixels, and the colour it was drawn in (the pen's alpha and the painter's opacity kept in its alpha).
struct DrawnText {
    QString text;
    QRect area;
    QColor ink;
    const QWidget* widget = nullptr; // the widget whose paint drew it
};

// A picture (pixmap or image) as a painter drew it: where, in the window's device pixels, and the
// part of the picture drawn there, in the picture's own pixels.
struct DrawnPicture {
    QRectF area;
    QSizeF sourcePixels;
    const QWidget* widget = nullptr;
};

struct Drawing {
    std::vector<DrawnText> texts;
    std::vector<DrawnPicture> pictures;
};

// Paints the window with all its shown children, as window.grab() would, onto a device that keeps
// the texts and pictures each painter draws instead of pixels.
Drawing RecordDrawing(QWidget& window);

} // namespace vitrino::test
