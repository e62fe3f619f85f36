#include "CGroupListCtrl.h"

#include "GroupRowDelegate.h"
#include "PaperPalette.h"
#include "interchange/ListenAusgabe.h"
#include "model/CellMarks.h"

#include <QTreeView>

namespace vitrino {

CGroupListCtrl::CGroupListCtrl(QWidget* parent) : CReportListCtrl(parent) {
    // Its rows are painted white, so the rest of the list, its header and scroll bars are paper too.
    UsePaperPalette(*this);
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
    Appending appending(*this);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const ListenZeile& zeile = rows[index];
        const int row = InsertItem(zeile.zellen.empty() ? std::string() : zeile.zellen[0],
                                   index < images.size() ? images[index] : -1);
        for (std::size_t column = 1; column < zeile.zellen.size(); ++column)
            SetItemText(row, static_cast<int>(column), zeile.zellen[column]);
        SetItemData(row, zeile.nummer);
    }
}

bool CGroupListCtrl::WriteHtml(const std::string& path, const std::string& title) const {
    return vitrino::WriteHtml(path, title, Contents());
}

bool CGroupListCtrl::WriteText(const std::string& path) const {
    return vitrino::WriteText(path, Contents());
}

bool CGroupListCtrl::WriteCsv(const std::string& path, const std::string& gruppe) const {
    return vitrino::WriteCsv(path, Contents(), gruppe);
}

} // namespace vitrino
