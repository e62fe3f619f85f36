/*
 * Paints one line of text inside a sunken border, drawn by hand in the field's own colours. The
 * text itself is held by the base class, and SetTextIfChanged compares against it first, so that
 * setting the same text again costs no repaint.
 */
#include "CTextField.h"

#include "qt/QtText.h"

#include <QPainter>

namespace vitrino {

CTextField::CTextField(QWidget* parent) : WindowTextWidget(parent) {}

void CTextField::SetTextIfChanged(const std::string& text) {
    if (text == WindowText())
        return;
    SetWindowText(text);
    // repaint() draws before it returns, so the new text appears even while the caller keeps the
    // event loop waiting.
    repaint();
}

QSize CTextField::sizeHint() const {
    return {120, fontMetrics().height() + 6};
}

void CTextField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, m_background);
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(client.adjusted(0, 0, -1, -1));
    // Sunken border: grey and then black along the left and top, light grey along the inner right and bottom.
    const QRect inner = client.adjusted(1, 1, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    // Stops one pixel short, so the bottom left corner keeps the white of the outline drawn
    // before.
    painter.drawLine(client.topLeft(), client.bottomLeft() - QPoint(0, 1));
    painter.drawLine(client.topLeft(), client.topRight() - QPoint(1, 0));
    painter.setPen(QColor(0, 0, 0));
    painter.drawLine(inner.topLeft(), inner.bottomLeft() - QPoint(0, 1));
    painter.drawLine(inner.topLeft(), inner.topRight() - QPoint(1, 0));
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());

    painter.setPen(m_textColour);
    painter.drawText(client.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ToQString(WindowText()));
}

} // namespace vitrino
