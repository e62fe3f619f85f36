#pragma once

#include "CReportListCtrl.h"
#include "model/ListenTabelle.h"

namespace vitrino {

// A report list that draws its rows itself: a row whose first cell starts with "<group>" is a
// heading in bold on a light blue band across the whole row; "<green>" and "<red>" colour a cell.
class CGroupListCtrl : public CReportListCtrl {
    Q_OBJECT

public:
    explicit CGroupListCtrl(QWidget* parent = nullptr);

    bool IsGroupRow(int row) const;

    // Replaces the rows by the given ones (item data: the row's "Nummer"); images[i] is row i's
    // image, -1 or missing for none.
    void SetRows(const std::vector<ListenZeile>& rows, const std::vector<int>& images = {});
    // The list as an HTML page, a text file or a CSV file whose first column, titled `gruppe`, holds
    // each row's group; false when the file cannot be written.
    bool WriteHtml(const std::string& path, const std::string& title) const;
    bool WriteText(const std::string& path) const;
    bool WriteCsv(const std::string& path, const std::string& gruppe) const;

protected:
    void OnRowTextChanged(int row) override;
    bool HasCellMarks() const override { return true; }
};

} // namespace vitrino
