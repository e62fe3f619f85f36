/*
 * Holds the rows, columns and images of a report table and serves them to Qt views through the
 * item model interface. A write builds a whole cell: its text, its term for column totals and,
 * while the column is keyed, its sort key. Sort fills in missing keys, works out the new order and
 * then moves rows and persistent indexes together. Between BeginAppending and EndAppending, rows
 * added at the end are stored without a signal and rowCount keeps the old number; SetColumnCount,
 * Sort and the removing methods end such a batch first.
 */
#include "ReportListModel.h"

#include "qt/QtText.h"

#include <algorithm>
#include <numeric>

namespace vitrino {
namespace {

// Shared, so that the one signal per cell set allocates nothing.
const QList<int> kTextRoles{Qt::DisplayRole, Qt::EditRole};
const QList<int> kImageRoles{Qt::DecorationRole};

// The rows of sorted entries, in their order.
template <typename Entry> std::vector<int> RowsOf(const std::vector<Entry>& entries) {
    std::vector<int> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries)
        order.push_back(entry.row);
    return order;
}

} // namespace

ReportListModel::ReportListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The sort key stays empty until the column has been sorted once, so filling a table that nobody
// sorts costs no key making. The column must exist already, as its sort type is read here.
ReportListModel::Cell ReportListModel::MakeCell(const std::string& text, int column) const {
    const Column& owner = m_columns[static_cast<std::size_t>(column)];
    return {text, owner.keyed ? MakeListSortKey(text, owner.sortType) : ListSortKey{}, ReadTotalTerm(text)};
}

// Brings each row to exactly `columns` cells. When the rows grow, m_columns must have its new size
// before this runs, because MakeCell looks up the column of each added cell.
void ReportListModel::ResizeRows(std::size_t columns) {
    for (Row& row : m_rows) {
        row.cells.resize(std::min(row.cells.size(), columns));
        while (row.cells.size() < columns)
            row.cells.push_back(MakeCell({}, static_cast<int>(row.cells.size())));
    }
}

void ReportListModel::SetColumnCount(int count) {
    EndAppending();
    const auto wanted = static_cast<std::size_t>(std::max(0, count));
    const int current = columnCount();
    if (wanted < m_columns.size()) {
        beginRemoveColumns({}, static_cast<int>(wanted), current - 1);
        m_columns.resize(wanted);
        ResizeRows(wanted);
        endRemoveColumns();
    }
    // The columns that remain go back to text sorting but keep their titles and alignments; new
    // ones start with the defaults of Column.
    for (int column = 0; column < columnCount(); ++column)
        SetSortType(column, kSortText);
    // Reached with a larger count only when nothing was removed above, so `current` is still the
    // number of columns.
    if (wanted > m_columns.size()) {
        beginInsertColumns({}, current, static_cast<int>(wanted) - 1);
        m_columns.resize(wanted);
        ResizeRows(wanted);
        endInsertColumns();
    }
}

void ReportListModel::SetColumnTitle(int column, const QString& title) {
    if (!IsColumn(column))
        return;
    m_columns[static_cast<std::size_t>(column)].title = title;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

std::optional<QString> ReportListModel::ColumnTitle(int column) const {
    return IsColumn(column) ? m_columns[static_cast<std::size_t>(column)].title : std::nullopt;
}

void ReportListModel::SetColumnAlign(int column, ColumnAlign align) {
    if (!IsColumn(column))
        return;
    m_columns[static_cast<std::size_t>(column)].align = align;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    // Without rows there is no valid index to name in the signal.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

std::optional<ColumnAlign> ReportListModel::ColumnAlignOf(int column) const {
    return IsColumn(column) ? m_columns[static_cast<std::size_t>(column)].align : std::nullopt;
}

// Setting the same type again keeps the keys. A new type only marks them as outdated; KeyColumn
// makes them anew at the next sort, so several changes in a row cost nothing.
void ReportListModel::SetSortType(int column, int sortType) {
    if (!IsColumn(column) || m_columns[static_cast<std::size_t>(column)].sortType == sortType)
        return;
    m_columns[static_cast<std::size_t>(column)].sortType = sortType;
    m_columns[static_cast<std::size_t>(column)].keyed = false;
}

// Makes the keys of a whole column from its texts. From then on MakeCell keys each new cell
// itself, and further sorts by this column find the keys ready.
void ReportListModel::KeyColumn(std::size_t column) {
    Column& owner = m_columns[column];
    if (owner.keyed)
        return;
    for (Row& row : m_rows)
        row.cells[column].key = MakeListSortKey(row.cells[column].text, owner.sortType);
    owner.keyed = true;
}

// Freezes rowCount at the present number. A batch still open is announced first, or its rows would
// be counted as known without the views having heard of them.
void ReportListModel::BeginAppending() {
    EndAppending();
    m_announcedRows = m_rows.size();
}

// Returns the row number where the batch began: with 100 rows known and 5 appended, the views hear
// of rows 100 to 104 and the caller gets 100. Without an open batch it is simply the row count.
int ReportListModel::EndAppending() {
    const int first = rowCount();
    if (m_announcedRows && first < RowCount()) {
        // The rows are in place already; the views hear of them as if they came now, and until
        // endInsertRows they count the rows they had.
        beginInsertRows({}, first, RowCount() - 1);
        m_announcedRows.reset();
        endInsertRows();
    }
    // Also closes a batch to which nothing was added.
    m_announcedRows.reset();
    return first;
}

// The row is not checked here: it must lie between 0 and the number of rows, the latter meaning
// the end.
void ReportListModel::InsertRow(int row, const std::string& text) {
    // The frozen count stands for the rows at the front, so only additions at the end can stay
    // unannounced; any other position closes the batch and takes the signalled way below.
    if (m_announcedRows && row != RowCount())
        EndAppending();
    // A table without columns gets one to hold the text. Rows that were there before receive an
    // empty cell for it.
    if (m_columns.empty()) {
        beginInsertColumns({}, 0, 0);
        m_columns.emplace_back();
        ResizeRows(1);
        endInsertColumns();
    }
    Row inserted;
    inserted.cells.reserve(m_columns.size());
    inserted.cells.push_back(MakeCell(text, 0));
    for (std::size_t column = 1; column < m_columns.size(); ++column)
        inserted.cells.push_back(MakeCell({}, static_cast<int>(column)));
    if (m_announcedRows) {
        m_rows.push_back(std::move(inserted));
        return;
    }
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, std::move(inserted));
    endInsertRows();
}

void ReportListModel::RemoveRow(int row) {
    EndAppending();
    if (!IsRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ReportListModel::RemoveAllRows() {
    EndAppending();
    // An empty range, from 0 to -1, must not be passed to beginRemoveRows.
    if (m_rows.empty())
        return;
    beginRemoveRows({}, 0, rowCount() - 1);
    m_rows.clear();
    endRemoveRows();
}

bool ReportListModel::SetText(int row, int column, const std::string& text) {
    if (!IsRow(row) || !IsColumn(column))
        return false;
    // The cell is replaced whole, so that key and total term cannot lag behind the text.
    m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)] = MakeCell(text, column);
    // Views do not know the rows of an open batch yet and must not get signals about them.
    if (IsAnnounced(row)) {
        const QModelIndex changed = index(row, column);
        Q_EMIT dataChanged(changed, changed, kTextRoles);
    }
    return true;
}

std::string ReportListModel::Text(int row, int column) const {
    if (!IsRow(row) || !IsColumn(column))
        return {};
    return m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text;
}

void ReportListModel::SetImage(int row, int image) {
    if (!IsRow(row))
        return;
    m_rows[static_cast<std::size_t>(row)].image = image;
    if (IsAnnounced(row)) {
        const QModelIndex changed = index(row, 0);
        Q_EMIT dataChanged(changed, changed, kImageRoles);
    }
}

int ReportListModel::Image(int row) const {
    return IsRow(row) ? m_rows[static_cast<std::size_t>(row)].image : -1;
}

// No signal is needed, as data() gives this number out under no role.
void ReportListModel::SetItemData(int row, int data) {
    if (IsRow(row))
        m_rows[static_cast<std::size_t>(row)].itemData = data;
}

int ReportListModel::ItemData(int row) const {
    return IsRow(row) ? m_rows[static_cast<std::size_t>(row)].itemData : 0;
}

void ReportListModel::SetImages(const std::vector<QPixmap>& images) {
    m_icons.assign(images.begin(), images.end());
    m_blankIcon = QIcon();
    if (!images.empty()) {
        // Rows without an image of their own get a transparent icon as large as the first image,
        // so their texts line up with the others. size() counts device pixels, hence the ratio is
        // copied too.
        QPixmap blank(images.front().size());
        blank.setDevicePixelRatio(images.front().devicePixelRatio());
        blank.fill(Qt::transparent);
        m_blankIcon = QIcon(blank);
    }
    if (rowCount() > 0 && !m_columns.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), kImageRoles);
}

// Sorts once by the column's type; rows inserted or changed later are not moved into place.
void ReportListModel::Sort(int column) {
    EndAppending();
    if (!IsColumn(column) || m_rows.empty())
        return;
    KeyColumn(static_cast<std::size_t>(column));
    const int sortType = m_columns[static_cast<std::size_t>(column)].sortType;
    const std::vector<int> order = SortedOrder(static_cast<std::size_t>(column), sortType);

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    // The inverse of `order`, which lists old rows by new position: order {2, 0, 1} gives newRowOf
    // {1, 2, 0}.
    std::vector<int> newRowOf(m_rows.size());
    for (std::size_t position = 0; position < order.size(); ++position) {
        const auto old = static_cast<std::size_t>(order[position]);
        sorted.push_back(std::move(m_rows[old]));
        newRowOf[old] = static_cast<int>(position);
    }
    m_rows.swap(sorted);
    // Must happen between the two layout signals, so that selections and the current item of the
    // views follow their rows.
    MovePersistentIndexes(newRowOf);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<int> ReportListModel::SortedOrder(std::size_t column, int sortType) const {
    switch (sortType) {
    case kSortText:
        return SortedTextOrder(column);
    case kSortNumber:
    case kSortTime:
    case kSortRatio:
    case kSortDate:
    case kSortBirthday:
    case kSortNumberDescending:
        return SortedValueOrder(column, sortType);
    default: { // every key equal: the order stays
        std::vector<int> order(m_rows.size());
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    }
}

std::vector<int> ReportListModel::SortedTextOrder(std::size_t column) const {
    // The keys side by side, their texts packed in row order: comparing through the rows would
    // chase pointers to scattered cells on every step.
    std::size_t textBytes = 0;
    for (const Row& row : m_rows)
        textBytes += row.cells[column].key.text.size();
    std::string texts;
    // Reserving the full size is essential, not just faster: the entries hold views into this
    // string, and a reallocation while appending would leave them dangling.
    texts.reserve(textBytes);
    struct Entry {
        ListSortKeyView key;
        int row;
    };
    std::vector<Entry> entries;
    entries.reserve(m_rows.size());
    for (const Row& row : m_rows) {
        const ListSortKey& key = row.cells[column].key;
        const std::size_t start = texts.size();
        texts += key.text;
        // The view runs to the present end of `texts`, which is exactly the key just added: after
        // "ab", the key "cde" covers bytes 2 to 4. The number of entries so far is the row's
        // number.
        entries.push_back({{std::string_view(texts).substr(start), key.value, key.valid},
                           static_cast<int>(entries.size())});
    }
    // Stable, so rows with equal keys keep their present order, and sorting by one column and then
    // another nests the two.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return CompareListSortKeys(a.key, b.key, kSortText) < 0;
    });
    return RowsOf(entries);
}

// A key of the other sort types is one value, and for dates whether it is valid: sorted as small plain
// entries compared inline, in the order CompareListSortKeys gives.
std::vector<int> ReportListModel::SortedValueOrder(std::size_t column, int sortType) const {
    struct Entry {
        double value;
        bool invalid; // sorts after every valid one; the invalid ones keep their order
        int row;
    };
    const bool dates = sortType == kSortDate || sortType == kSortBirthday;
    std::vector<Entry> entries;
    entries.reserve(m_rows.size());
    for (const Row& row : m_rows) {
        const ListSortKey& key = row.cells[column].key;
        const bool invalid = dates && !key.valid;
        // Invalid dates all get the same value, so they compare as equal among themselves.
        entries.push_back({invalid ? 0.0 : key.value, invalid, static_cast<int>(entries.size())});
    }
    // Compares the other way round instead of reversing an ascending result, which would also turn
    // round the rows with equal values.
    if (sortType == kSortNumberDescending)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return b.value < a.value; });
    else
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            // If just one of the two is invalid, `a` comes first exactly when `b` is the invalid
            // one.
            return a.invalid != b.invalid ? b.invalid : a.value < b.value;
        });
    return RowsOf(entries);
}

// Columns stay as they are; only the row of each index is looked up in newRowOf, which has to
// cover all rows the views know.
void ReportListModel::MovePersistentIndexes(const std::vector<int>& newRowOf) {
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.append(index(newRowOf[static_cast<std::size_t>(old.row())], old.column()));
    changePersistentIndexList(before, after);
}

// Goes through the stored rows, those of an open batch included. The terms were read when the
// cells were made, so no text is parsed again here.
std::optional<std::string> ReportListModel::Total(int column, int kind, std::string unit) const {
    ColumnTotal total(std::move(unit));
    const Cell missing; // a column that does not exist adds empty cells
    for (const Row& row : m_rows) {
        const Cell& cell = IsColumn(column) ? row.cells[static_cast<std::size_t>(column)] : missing;
        total.Add(cell.term, cell.text);
    }
    return total.Format(kind);
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows. During a batch the frozen
    // number counts, not the stored one.
    return parent.isValid() ? 0 : static_cast<int>(m_announcedRows.value_or(m_rows.size()));
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    // Checks against rowCount, so the rows of an open batch are refused as well.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ToQString(row.cells[column].text);
    case Qt::TextAlignmentRole:
        if (const auto align = m_columns[column].align)
            return QVariant::fromValue(ToQtAlignment(*align) | Qt::AlignVCenter);
        return {};
    case Qt::DecorationRole:
        if (column != 0)
            return {};
        // An image number outside the list, such as -1, falls back to the blank icon; with an
        // empty image list that one is null.
        if (row.image >= 0 && row.image < static_cast<int>(m_icons.size()))
            return m_icons[static_cast<std::size_t>(row.image)];
        return m_blankIcon;
    default:
        return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || !IsColumn(section))
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column& column = m_columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole && column.title)
        return *column.title;
    if (role == Qt::TextAlignmentRole && column.align)
        return QVariant::fromValue(ToQtAlignment(*column.align) | Qt::AlignVCenter);
    // A column without a title gets Qt's default header, its number counted from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells are not editable, although data() answers the edit role. ItemNeverHasChildren spares
    // views the question for child rows.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace vitrino
