#include "CGroupListCtrl.h"

#include "CellMarks.h"
#include "GroupRowDelegate.h"
#include "interchange/ListenAusgabe.h"

#include "desktop/QtText.h"

#include <QPainter>
#include <QTreeView>

namespace vitrino {

CGroupListCtrl::CGroupListCtrl(QWidget* parent) : CReportListCtrl(parent) {
    ReportView()->setItemDelegate(new GroupRowDelegate(ReportView()));
    SetSortHeader(false);
}

bool CGroupListCtrl::IsGroupRow(int row) const {
    return ParseCellMark(GetItemText(row, 0), true).mark == CellMark::Group;
}

void CGroupListCtrl::OnRowTextChanged(int row) {
    // Setting a span lays the whole view out again: only when it changes, or filling a long list
    // costs a layout per row.
    QTreeView* view = ReportView();
    const bool group = IsGroupRow(row);
    if (view->isFirstColumnSpanned(row, {}) != group)
        view->setFirstColumnSpanned(row, {}, group);
}

void CGroupListCtrl::SetRows(const std::vector<ListenZeile>& rows, const std::vector<int>& images) {
    DeleteAllItems();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const ListenZeile& zeile = rows[index];
        const int row = InsertItem(zeile.zellen.empty() ? std::string() : zeile.zellen[0],
                                   index < images.size() ? images[index] : -1);
        for (std::size_t column = 1; column < zeile.zellen.size(); ++column)
            SetItemText(row, static_cast<int>(column), zeile.zellen[column]);
        SetItemData(row, zeile.nummer);
    }
}

ListenTabelle CGroupListCtrl::Contents() const {
    ListenTabelle liste;
    for (int column = 0; column < GetColumnCount(); ++column) {
        const ColumnAlign align = GetColumnFormat(column);
        liste.spalten.push_back(
            {GetColumnTitle(column), align == ColumnAlign::Right    ? SpaltenAusrichtung::Rechts
                                     : align == ColumnAlign::Centre ? SpaltenAusrichtung::Mitte
                                                                    : SpaltenAusrichtung::Links});
    }
    for (int row = 0; row < GetItemCount(); ++row) {
        ListenZeile zeile;
        for (int column = 0; column < GetColumnCount(); ++column)
            zeile.zellen.push_back(GetItemText(row, column));
        zeile.nummer = GetItemData(row);
        liste.zeilen.push_back(std::move(zeile));
    }
    return liste;
}

void CGroupListCtrl::PrintRow(QPainter& painter, const QRect& area, const std::vector<int>& widths, int gap,
                              int row, bool /*shade*/) const {
    if (row < 0 || !IsGroupRow(row)) {
        CReportListCtrl::PrintRow(painter, area, widths, gap, row, row < 0);
        return;
    }
    painter.save();
    painter.fillRect(area, GroupRowDelegate::GroupColour());
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ToQString(ParseCellMark(GetItemText(row, 0), true).text));
    painter.restore();
}

std::string CGroupListCtrl::PrintedText(int row, int column) const {
    if (IsGroupRow(row))
        return {};
    return ParseCellMark(GetItemText(row, column), column == 0).text;
}

QColor CGroupListCtrl::PrintedTextColour(int row, int column) const {
    switch (ParseCellMark(GetItemText(row, column), column == 0).mark) {
    case CellMark::Green:
        return {0, 144, 32};
    case CellMark::Red:
        return {192, 0, 0};
    case CellMark::Plain:
    case CellMark::Group:
        break;
    }
    return Qt::black;
}

bool CGroupListCtrl::WriteHtml(const std::string& path, const std::string& title) const {
    return vitrino::WriteHtml(path, title, Contents());
}

bool CGroupListCtrl::WriteText(const std::string& path) const {
    return vitrino::WriteText(path, Contents());
}

} // namespace vitrino
