#pragma once

#include "ColumnAlign.h"
#include "ListSort.h"
#include "TotalText.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QPixmap>

#include <optional>
#include <string>
#include <vector>

namespace vitrino {

// The rows of a report list, shared by its report and icon views. A cell keeps its Windows-1252
// text as set (marks included), the key its column sorts by and what it adds to a column total. The
// total's term is read from the text when it is set; the keys of a column are made when it is first
// sorted and then whenever a text is set, until its sort type changes, so that a fill of many rows
// makes no key for a column that is never sorted. A row carries an int as item data and an image
// index.
class ReportListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ReportListModel(QObject* parent = nullptr);

    // Columns beyond `count` go, new ones come without title or alignment; every sort type falls
    // back to text.
    void SetColumnCount(int count);
    void SetColumnTitle(int column, const QString& title);
    std::optional<QString> ColumnTitle(int column) const;
    void SetColumnAlign(int column, ColumnAlign align);
    std::optional<ColumnAlign> ColumnAlignOf(int column) const;
    void SetSortType(int column, int sortType);

    // The row gets `text` in column 0 and empty cells elsewhere; without columns it makes one.
    void InsertRow(int row, const std::string& text);
    // Rows appended from here on reach the views in one go at EndAppending, with the texts and images
    // set meanwhile: one insertion for a fill instead of one, and a change of each cell, per row.
    // Until then the views see the rows they had; any other change of the rows announces them first.
    void BeginAppending();
    // Announces the rows appended since BeginAppending; returns the first of them (RowCount() when
    // none were).
    int EndAppending();
    // Every row, announced or not; rowCount() is what the views know.
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    void RemoveRow(int row);
    void RemoveAllRows();
    // False when there is no such cell.
    bool SetText(int row, int column, const std::string& text);
    // Empty for a cell that does not exist.
    std::string Text(int row, int column) const;
    void SetImage(int row, int image);
    int Image(int row) const;
    void SetItemData(int row, int data);
    int ItemData(int row) const;
    // The row images; a row's image is an index into them.
    void SetImages(const std::vector<QPixmap>& images);

    // Stable and ascending by the keys of the column's sort type; persistent indexes (the selection,
    // spanned rows) follow their rows.
    void Sort(int column);
    // The column's total from the stored terms; nothing for an unknown kind.
    std::optional<std::string> Total(int column, int kind, std::string unit) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Cell {
        std::string text;
        ListSortKey key;
        TotalTerm term;
    };
    struct Row {
        std::vector<Cell> cells;
        int itemData = 0;
        int image = -1;
    };
    struct Column {
        std::optional<QString> title;
        std::optional<ColumnAlign> align;
        int sortType = kSortText;
        bool keyed = false; // whether every cell of the column holds its key
    };

    bool IsRow(int row) const { return row >= 0 && row < static_cast<int>(m_rows.size()); }
    bool IsColumn(int column) const { return column >= 0 && column < static_cast<int>(m_columns.size()); }
    Cell MakeCell(const std::string& text, int column) const;
    void ResizeRows(std::size_t columns);
    // Makes the keys of the column's cells, unless they are made.
    void KeyColumn(std::size_t column);
    // Row numbers in the order the column's keys put them.
    std::vector<int> SortedOrder(std::size_t column, int sortType) const;
    std::vector<int> SortedTextOrder(std::size_t column) const;
    std::vector<int> SortedValueOrder(std::size_t column, int sortType) const;
    void MovePersistentIndexes(const std::vector<int>& newRowOf);

    // Whether the views know the row yet.
    bool IsAnnounced(int row) const { return row < rowCount(); }

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    // While appending: the number of rows the views know.
    std::optional<std::size_t> m_announcedRows;
    std::vector<QIcon> m_icons;
    // A row without image keeps the image area of a list that has images, so the texts line up and
    // the icon view's uniform items have room for an icon.
    QIcon m_blankIcon;
};

} // namespace vitrino
