#pragma once

#include "CReportListCtrl.h"

namespace vitrino {

// A report list that draws its rows itself: a row whose first cell starts with "<group>" is a
// heading in bold on a light blue band across the whole row; "<green>" and "<red>" colour a cell.
class CGroupListCtrl : public CReportListCtrl {
    Q_OBJECT

public:
    explicit CGroupListCtrl(QWidget* parent = nullptr);

    bool IsGroupRow(int row) const;

protected:
    void OnRowTextChanged(int row) override;
};

} // namespace vitrino
