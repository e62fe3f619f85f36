/*
 * Paints a list cell completely by itself, without the base class. The cell's text is first parsed
 * for a mark, which settles background, text colour, weight and alignment; a selection then
 * overrides the two colours. Background, image and text follow in that order, and the image moves
 * the left edge at which the text begins.
 */
#include "GroupRowDelegate.h"

#include "ColumnAlign.h"
#include "model/CellMarks.h"
#include "qt/CellMarkColours.h"
#include "qt/QtText.h"

#include <QPainter>

namespace vitrino {
namespace {

// Moves left past the image; without an icon it stays put and the text starts at the cell's edge.
void DrawRowImage(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, int& left,
                  bool selected) {
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (icon.isNull())
        return;
    const QSize size = option.decorationSize;
    const QRect area(QPoint(left, option.rect.top() + (option.rect.height() - size.height()) / 2), size);
    // At half opacity the highlight painted before shows through the image. The opacity is set
    // back afterwards so that the text is drawn in full.
    painter.setOpacity(selected ? 0.5 : 1.0);
    icon.paint(&painter, area);
    painter.setOpacity(1.0);
    left = area.right() + 1;
}

} // namespace

void GroupRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const bool firstColumn = index.column() == 0;
    // The mark has to be parsed from the raw text here, since the tag itself must not be drawn.
    const MarkedCell cell = ParseCellMark(FromQString(index.data(Qt::DisplayRole).toString()), firstColumn);
    const bool group = cell.mark == CellMark::Group;

    QColor background = group ? GroupBandColour() : QColor(255, 255, 255);
    QColor text = MarkTextColour(cell.mark);
    // The selection's own text colour for every cell: a green or red mark would be lost on it.
    if (selected) {
        background = option.palette.color(QPalette::Highlight);
        text = option.palette.color(QPalette::HighlightedText);
    }

    painter->fillRect(option.rect, background);
    int left = option.rect.left();
    if (firstColumn)
        DrawRowImage(*painter, option, index, left, selected);

    QFont font = option.font;
    if (group)
        font.setBold(true);
    // Must come before the text is shortened: the painter's metrics follow its font, and bold text
    // is wider.
    painter->setFont(font);
    painter->setPen(text);
    const Qt::Alignment horizontal =
        group ? Qt::AlignLeft
              : (index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask);
    const QRect area(QPoint(left, option.rect.top()), option.rect.bottomRight());
    // Shortened like the other list cells: drawn in full, a right-aligned number would lose its start.
    const QString shown = painter->fontMetrics().elidedText(
        QLatin1Char(' ') + ToQString(cell.text) + QLatin1Char(' '), kCellTextElide, area.width());
    painter->setClipRect(option.rect);
    painter->drawText(area, static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    painter->restore();
}

} // namespace vitrino
