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
    // The columns and rows the list holds, as the writers take them (no totals).
    ListenTabelle Contents() const;
    // The list as an HTML page or a text file; false when the file cannot be written.
    bool WriteHtml(const std::string& path, const std::string& title) const;
    bool WriteText(const std::string& path) const;

protected:
    void OnRowTextChanged(int row) override;
    // A group row is a light blue band with its heading across the whole row; other rows are
    // printed unshaded, their cells coloured by their prefixes.
    void PrintRow(QPainter& painter, const QRect& area, const std::vector<int>& widths, int gap, int row,
                  bool shade) const override;
    // Without prefixes; a group heading spans the row and so widens no column.
    std::string PrintedText(int row, int column) const override;
    QColor PrintedTextColour(int row, int column) const override;
};

} // namespace vitrino
