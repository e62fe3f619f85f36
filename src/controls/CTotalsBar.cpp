/*
 * Draws one text per column in a sunken strip. The cells live in a fixed array of which paintEvent
 * shows the first m_count; the setters ignore an index outside the array, but accept one beyond
 * the count. Painting turns the widths and the scroll offset into spans and draws each text within
 * its span. Changes of count, width or alignment ask for no repaint and show with the next one.
 */
#include "CTotalsBar.h"

#include "TotalsCellSpans.h"
#include "qt/QtText.h"

#include <QPainter>

#include <vector>

namespace vitrino {

CTotalsBar::CTotalsBar(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    // Painting must go on covering every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CTotalsBar::SetCount(int count) {
    // The loop in paintEvent relies on this limit to stay inside the array: 25 becomes 20, −3
    // becomes 0.
    m_count = std::clamp(count, 0, kMaxCells);
}

void CTotalsBar::SetWidth(int index, int width) {
    if (IsCell(index))
        m_cells[static_cast<std::size_t>(index)].width = width;
}

int CTotalsBar::GetWidth(int index) const {
    return IsCell(index) ? m_cells[static_cast<std::size_t>(index)].width : 0;
}

void CTotalsBar::SetAlignment(int index, ColumnAlign align) {
    if (IsCell(index))
        m_cells[static_cast<std::size_t>(index)].align = align;
}

void CTotalsBar::SetText(int index, const std::string& text, bool redraw) {
    if (!IsCell(index))
        return;
    m_cells[static_cast<std::size_t>(index)].text = text;
    // A caller that sets several texts can pass false for all but the last and so paint once.
    if (redraw)
        repaint();
}

std::string CTotalsBar::GetText(int index) const {
    return IsCell(index) ? m_cells[static_cast<std::size_t>(index)].text : std::string();
}

void CTotalsBar::SetScrollOffset(int offset) {
    m_scrollOffset = offset;
    update();
}

QSize CTotalsBar::sizeHint() const {
    return {100, fontMetrics().height() + 8};
}

void CTotalsBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    const QPalette& colours = palette();
    // A two-pixel sunken border: shadow over dark shadow on the left and top, light over button
    // face on the right and bottom.
    painter.fillRect(outer, colours.color(QPalette::Light));
    // The order of the fills matters: each one covers the last except for a one-pixel edge, which
    // remains as one line of the border.
    painter.fillRect(outer.adjusted(0, 0, -1, -1), colours.color(QPalette::Mid));
    painter.fillRect(outer.adjusted(1, 1, -1, -1), colours.color(QPalette::Button));
    painter.fillRect(outer.adjusted(1, 1, -2, -2), colours.color(QPalette::Shadow));
    painter.fillRect(outer.adjusted(2, 2, -2, -2), m_background);

    std::vector<int> widths;
    for (int i = 0; i < m_count; ++i)
        widths.push_back(m_cells[static_cast<std::size_t>(i)].width);
    painter.setPen(m_textColour);
    // Keeps the text of a partly scrolled cell off the border.
    painter.setClipRect(outer.adjusted(2, 2, -2, -2));
    const int inset = fontMetrics().horizontalAdvance(QLatin1Char('a'));
    for (const TotalsCellSpan& span : ComputeTotalsCellSpans(widths, 0, width(), m_scrollOffset, inset)) {
        const Cell& cell = m_cells[static_cast<std::size_t>(span.index)];
        if (cell.text.empty())
            continue;
        // A QRect built from two points includes both corners, hence height() - 1 for the last
        // pixel row.
        const QRect area(QPoint(span.left, 0), QPoint(span.right, height() - 1));
        // Shortened like the list's cells: drawn in full, a right-aligned text would lose its start.
        const QString shown = fontMetrics().elidedText(ToQString(cell.text), kCellTextElide, area.width());
        painter.drawText(
            area, static_cast<int>(ToQtAlignment(cell.align) | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }
}

} // namespace vitrino
