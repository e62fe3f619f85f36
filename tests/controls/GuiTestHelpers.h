#pragma once

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace vitrino::test {

// Shows a widget and lets it paint until its lazy layouts (and the scroll bars they bring) settle.
inline void ShowAndSettle(QWidget& widget) {
    widget.show();
    for (int round = 0; round < 4; ++round) {
        widget.repaint();
        QApplication::processEvents();
    }
}

// What the user sees of a widget, at one image pixel per widget pixel.
inline QImage Screenshot(QWidget& widget) {
    QImage image = widget.grab().toImage();
    return image.scaled(widget.size());
}

} // namespace vitrino::test
