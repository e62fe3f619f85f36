#pragma once

#include "ColumnAlign.h"
#include "model/ListenTabelle.h"
#include "res/StringId.h"

#include <QColor>
#include <QModelIndex>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemView;
class QListView;
class QMenu;
class QPainter;
class QRect;
class QStackedLayout;
class QTreeView;
class QWheelEvent;

namespace vitrino {

class CTotalsBar;
class ReportListModel;

// The table of every view: columns with title, alignment and sort type; nominal column widths
// fitted to the control's width; sorting by a header click; a right-click menu; a signal when a
// row's selected state changes; a totals bar that mirrors the columns. An icon view shows the
// same rows as large thumbnails. Texts are Windows-1252; rows carry an int as item data. The rows
// live in a ReportListModel, which keeps each cell's sort key and total term beside its text.
class CReportListCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CReportListCtrl(QWidget* parent = nullptr);
    ~CReportListCtrl() override;

    // The control id that the selection signal reports.
    void AttachList(int controlId);
    int ControlId() const { return m_controlId; }
    void EnableOneClickActivate();
    void SetSingleSelection(bool single);
    void SetSortHeader(bool clickable);

    void SetTotalsBar(CTotalsBar* bar);
    CTotalsBar* TotalsBar() const { return m_totalsBar; }
    // The menu shown on a right click; its actions belong to the owner (not owned here).
    void SetContextMenu(QMenu* menu);
    // A 16 × 16 image list cut from a bitmap strip, RGB(128,0,128) transparent. Missing bitmap: empty.
    void CreateSmallImages(int bitmapId);
    // The row images (thumbnails); a row's image is an index into them, −1 for none.
    void SetImages(std::vector<QPixmap> images);
    const std::vector<QPixmap>& Images() const { return m_images; }
    // Large icons with their texts instead of the report.
    void SetIconView(bool iconView);
    // How many lines of its text an icon shows before the text is cut (2 unless set).
    void SetIconTextLines(int lines);
    bool IsIconView() const { return m_iconView; }
    // The edge of the icon view's images in logical pixels (32 unless set); the cells grow with it.
    void SetIconSize(int edge);
    int IconSize() const { return m_iconSize; }

    void SetColumnCount(int count);
    int GetColumnCount() const { return m_columnCount; }
    void SetColumn(int index, const std::string& title, ColumnAlign align, int sortType);
    // Column i takes the title first + i, where the table has it.
    void SetColumnTitles(StringId first);
    void SetColumnFormat(int index, ColumnAlign align);
    std::string GetColumnTitle(int column) const;
    ColumnAlign GetColumnFormat(int column) const;
    int GetColumnWidth(int column) const;

    // Nominal widths from sample texts (+30 for column 0, +14 for the others); no samples: auto size.
    void SetColumnWidths(int stretchColumn, const std::vector<std::string>& samples = {});
    void AutoSizeColumns(int stretchColumn);
    // Fits the nominal widths into `width` (negative: the client width).
    void FitColumns(int width = -1, int height = -1);
    const std::vector<int>& NominalWidths() const { return m_nominalWidths; }

    // How a list is filled: the rows inserted at its end while one lives reach the views when it ends,
    // in one go, with the texts, images and data set meanwhile. Any other change of the rows shows
    // them at once.
    class Appending {
    public:
        explicit Appending(CReportListCtrl& list);
        ~Appending();
        Appending(const Appending&) = delete;
        Appending& operator=(const Appending&) = delete;

    private:
        CReportListCtrl& m_list;
    };

    int GetItemCount() const;
    int InsertItem(const std::string& text, int image = -1, int index = -1);
    void DeleteItem(int row);
    void DeleteAllItems();
    void SetItemText(int row, int column, const std::string& text, int image = -1);
    std::string GetItemText(int row, int column) const;
    void SetItemImage(int row, int image);
    int GetItemImage(int row) const;
    void SetItemData(int row, int data);
    int GetItemData(int row) const;
    int FindItemByData(int data) const;

    // The first selected row after `position` (from row 0 when it is −1), or −1; `position` follows.
    int GetNextSelected(int& position) const;
    // The first selected row, or −1; its item data, or nothing when no row is selected.
    int FirstSelected() const;
    std::optional<int> SelectedItemData() const;
    bool IsSelected(int row) const;
    void SelectOnly(int row);
    void EnsureVisible(int row, bool select);
    int TopIndex() const;
    int LastFullyVisibleIndex() const;

    void SortByColumn(int column);
    int SortColumn() const { return m_sortColumn; }
    void ComputeTotal(int column, int kind, const std::string& unit = {});

    // Prints the list as a table over as many pages as needed, each headed by the title and
    // "Seite n/m", with the totals bar's texts as the last row. Margins in millimetres from the
    // paper's edges, all 0 for the whole printable area. False for an empty list, a cancelled
    // dialog or a document that could not be started.
    bool Print(const std::string& title, int value = 0, int fontSize = 10, int left = 0, int top = 0,
               int right = 0, int bottom = 0);
    // The same pages, as the printer gets them without a dialog, into a PDF file (also for an empty
    // list); false when it cannot be written (shown).
    bool WritePdf(const std::string& path, const std::string& title) const;
    // The columns, rows (in the order shown) and totals the list holds, as the writers take them.
    ListenTabelle Contents() const;

Q_SIGNALS:
    // A row's selected state changed: the row when it became selected, −1 when it was deselected.
    void selectionStateChanged(int row, int controlId);
    // Double click, Enter, or a single click with one-click activation.
    void itemActivated(int row);
    // Ctrl + mouse wheel over the icon view: larger icons for steps > 0, smaller for steps < 0.
    void iconSizeStepRequested(int steps);

protected:
    QTreeView* ReportView() const { return m_report; }
    // Hook for subclasses that draw rows by their texts.
    virtual void OnRowTextChanged(int /*row*/) {}

    // The icon that stays in view while the icon view's cells change size: the selected one in view,
    // else the first one in view (row −1: none).
    struct IconAnchor {
        int row = -1;
        bool selected = false;
    };
    IconAnchor IconInView() const;
    // Once the cells changed: a selected anchor just in view, any other at the top of the view.
    void KeepIconInView(const IconAnchor& anchor);

    // Whether the cells' prefixes mark group rows and colours, on screen and on paper.
    virtual bool HasCellMarks() const { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The report and the icon view, which share the rows and the selection.
    std::array<QAbstractItemView*, 2> Views() const;
    QAbstractItemView* CurrentView() const;
    bool IsRow(int row) const;
    void ApplyColumnWidths(const std::vector<int>& widths);
    void ShowContextMenu(const QPoint& globalPosition);
    void NotifySelectionChange(const QModelIndexList& selected, const QModelIndexList& deselected);
    int TextWidth(const std::string& text) const;
    void UpdateIconGrid();
    bool StepIconSizeByWheel(const QWheelEvent& wheel);

    int m_controlId = 0;
    ReportListModel* m_model;
    QTreeView* m_report;
    QListView* m_icons;
    QStackedLayout* m_stack;
    bool m_iconView = false;
    int m_iconSize = 32;
    int m_iconTextLines = 2;
    int m_wheelAngle = 0; // of Ctrl + wheel, not yet a whole step
    int m_columnCount = 0;
    std::vector<int> m_nominalWidths;
    int m_stretchColumn = -1;
    int m_sortColumn = -1;
    CTotalsBar* m_totalsBar = nullptr;
    QMenu* m_contextMenu = nullptr;
    std::vector<QPixmap> m_images;
};

} // namespace vitrino
