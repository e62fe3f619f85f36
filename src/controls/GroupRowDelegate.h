#pragma once

#include <QStyledItemDelegate>

namespace vitrino {

// Draws the cells of a group list: group rows as a band with bold text, marked cells in their
// colour, every text with a blank before and after; a selected row in the selection's colours, its
// image blended.
class GroupRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace vitrino
