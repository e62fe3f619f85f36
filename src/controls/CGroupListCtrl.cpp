#include "CGroupListCtrl.h"

#include "CellMarks.h"
#include "GroupRowDelegate.h"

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
    ReportView()->setFirstColumnSpanned(row, {}, IsGroupRow(row));
}

} // namespace vitrino
