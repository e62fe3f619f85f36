/*
 * Shows one table of rows either as a report with columns or as a grid of icons. Both views sit on
 * the same model and the same selection, so switching between them keeps both. Column widths exist
 * twice: nominal widths taken from texts, and fitted widths computed from them again whenever the
 * report's viewport changes size. An attached totals bar is kept in step with the columns' count,
 * widths, alignment and scrolling. Clicks, keys and wheel turns reach the owner as signals. Set
 * the column count before anything that addresses a column.
 */
#include "CReportListCtrl.h"

#include "CTotalsBar.h"
#include "ColumnFitting.h"
#include "ListSort.h"
#include "ReportListModel.h"
#include "ResourceImages.h"
#include "qt/QtText.h"
#include "res/StringTable.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace vitrino {
namespace {

constexpr int kSmallImageSize = 16;
constexpr int kDesignIconSize = 32; // the icon size the cells' width was made for
constexpr int kWheelStep = 120;     // the angle of one notch of a mouse wheel, in eighths of a degree

// Wraps an icon's text at the width of its grid cell (the style alone wraps it at the icon's width).
class IconCellDelegate final : public QStyledItemDelegate {
public:
    explicit IconCellDelegate(QListView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The base hint wraps at the width of the option's rectangle, so that rectangle is made a
        // grid cell first; bounding the result keeps a long name from spilling into the cell
        // below.
        QStyleOptionViewItem inCell = option;
        inCell.rect = QRect(QPoint(), m_view->gridSize());
        return QStyledItemDelegate::sizeHint(inCell, index).boundedTo(m_view->gridSize());
    }

private:
    QListView* m_view;
};

} // namespace

// The views are created without a parent; adding them to the stack makes them children of this
// widget. The report gets its model first, since setModel creates the selection model that the
// icon view and the signal connections use.
CReportListCtrl::CReportListCtrl(QWidget* parent)
    : QWidget(parent), m_model(new ReportListModel(this)), m_report(new QTreeView), m_icons(new QListView),
      m_stack(new QStackedLayout(this)) {
    m_report->setModel(m_model);
    m_report->setRootIsDecorated(false);
    m_report->setItemsExpandable(false);
    m_report->setUniformRowHeights(true);
    m_report->setAllColumnsShowFocus(true);
    m_report->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_report->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_report->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_report->setTextElideMode(kCellTextElide);
    m_report->setIconSize({kSmallImageSize, kSmallImageSize});
    // FitColumns decides the widths; a stretched last section would override them.
    m_report->header()->setStretchLastSection(false);
    m_report->header()->setSectionsMovable(false);
    m_report->header()->setSectionsClickable(true);

    m_icons->setModel(m_model);
    // Must follow both setModel calls: setModel gives a view a selection model of its own, and a
    // shared one has to belong to the view's model.
    m_icons->setSelectionModel(m_report->selectionModel());
    m_icons->setViewMode(QListView::IconMode);
    m_icons->setMovement(QListView::Static);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setFlow(QListView::LeftToRight);
    m_icons->setWrapping(true);
    m_icons->setWordWrap(true);
    m_icons->setItemDelegate(new IconCellDelegate(m_icons));
    m_icons->setIconSize({m_iconSize, m_iconSize});
    UpdateIconGrid();
    m_icons->setSpacing(0); // the grid cells hold the room between icons: a margin would cost a column
    m_icons->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_report);
    m_stack->addWidget(m_icons);
    setFocusProxy(m_report);

    // After the views took the rows in (they were given the model first), whether one at a time or a
    // fill's in one go.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                    OnRowTextChanged(row);
            });
    connect(m_report->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (m_report->header()->sectionsClickable())
            SortByColumn(column);
    });
    connect(m_report->header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (m_totalsBar) {
            m_totalsBar->SetWidth(column, width);
            m_totalsBar->update();
        }
    });
    connect(m_report->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_totalsBar) {
            m_totalsBar->SetScrollOffset(value);
            // Painted at once, not queued, so that the totals move together with the columns.
            m_totalsBar->repaint();
        }
    });
    connect(m_report->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                NotifySelectionChange(selected.indexes(), deselected.indexes());
            });
    for (QAbstractItemView* view : Views()) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& position) {
            // The position comes in viewport coordinates, as for other scroll areas, not in those
            // of the view.
            ShowContextMenu(view->viewport()->mapToGlobal(position));
        });
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { Q_EMIT itemActivated(index.row()); });
        // Keys go to the view, but resizes and wheel turns to its viewport, so both are watched.
        view->installEventFilter(this);
    }
    m_report->viewport()->installEventFilter(this);
    m_icons->viewport()->installEventFilter(this);
}

CReportListCtrl::~CReportListCtrl() = default;

std::array<QAbstractItemView*, 2> CReportListCtrl::Views() const {
    return {m_report, m_icons};
}

QAbstractItemView* CReportListCtrl::CurrentView() const {
    return m_iconView ? static_cast<QAbstractItemView*>(m_icons) : m_report;
}

void CReportListCtrl::AttachList(int controlId) {
    m_controlId = controlId;
}

// Meant to be called once: a second call would connect again and emit itemActivated twice for each
// click.
void CReportListCtrl::EnableOneClickActivate() {
    for (QAbstractItemView* view : Views())
        connect(view, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index) { Q_EMIT itemActivated(index.row()); });
}

void CReportListCtrl::SetSingleSelection(bool single) {
    for (QAbstractItemView* view : Views())
        view->setSelectionMode(single ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::ExtendedSelection);
}

void CReportListCtrl::SetSortHeader(bool clickable) {
    m_report->header()->setSectionsClickable(clickable);
}

void CReportListCtrl::SetTotalsBar(CTotalsBar* bar) {
    // Only stored: columns set up earlier are not copied into the bar, so attach it before
    // SetColumnCount.
    m_totalsBar = bar;
}

void CReportListCtrl::SetContextMenu(QMenu* menu) {
    m_contextMenu = menu;
}

void CReportListCtrl::CreateSmallImages(int bitmapId) {
    SetImages(LoadImageStrip(bitmapId, {kSmallImageSize, kSmallImageSize}, QColor(128, 0, 128),
                             devicePixelRatio()));
}

void CReportListCtrl::SetImages(std::vector<QPixmap> images) {
    m_images = std::move(images);
    m_model->SetImages(m_images);
}

void CReportListCtrl::SetIconTextLines(int lines) {
    m_iconTextLines = lines;
    UpdateIconGrid();
}

void CReportListCtrl::SetIconSize(int edge) {
    m_iconSize = edge;
    m_icons->setIconSize({edge, edge});
    UpdateIconGrid();
}

// Cells at least as wide as the desktop's icon spacing and as much wider as the icons are larger than
// the design's, so a name is cut no more than at that size; the columns that fit share the list's
// whole width, so no empty strip is left at its right. High enough for the icon and the text lines.
void CReportListCtrl::UpdateIconGrid() {
    const QFontMetrics metrics = m_icons->fontMetrics();
    // With 48-pixel icons and a mean character width of 6 pixels this is max(75, 90) + 48 - 32 =
    // 106.
    const int narrowest = std::max(75, 15 * metrics.averageCharWidth()) + m_iconSize - kDesignIconSize;
    // The list lays its cells out as if its scroll bar were shown, so that showing it moves nothing,
    // and wraps a row before a cell that would reach its last pixel.
    QScrollBar* scrollBar = m_icons->verticalScrollBar();
    const int width = m_icons->viewport()->width() - 1 -
                      (scrollBar->isVisible()
                           ? 0
                           : m_icons->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollBar));
    // Going on with a viewport of 640 and a hidden scroll bar of 17: 622 / 106 gives 5 columns,
    // and 622 / 5 makes each cell 124 wide. A very narrow list still has one column.
    const int columns = std::max(1, width / narrowest);
    const QSize cell(std::max(narrowest, width / columns),
                     m_iconSize + m_iconTextLines * metrics.lineSpacing() + 10);
    // setGridSize starts a new layout, which a resize that leaves the cell as it was can do
    // without.
    if (cell != m_icons->gridSize())
        m_icons->setGridSize(cell);
}

// Picks the row to hold on to: the first selected row in view, else the first row in view, else
// none. It reads the layout as it stands, so call it before the icon size changes, and
// KeepIconInView after.
CReportListCtrl::IconAnchor CReportListCtrl::IconInView() const {
    if (!m_iconView)
        return {};
    const QRect shown = m_icons->viewport()->rect();
    IconAnchor first;
    for (int row = 0; row < GetItemCount(); ++row) {
        if (!m_icons->visualRect(m_model->index(row, 0)).intersects(shown))
            continue;
        if (IsSelected(row))
            return {row, true};
        if (first.row < 0)
            first.row = row;
    }
    return first;
}

void CReportListCtrl::KeepIconInView(const IconAnchor& anchor) {
    if (!m_iconView || !IsRow(anchor.row))
        return;
    // Lays out now rather than later, because scrollTo needs the new cell positions.
    m_icons->doItemsLayout();
    // A selected icon need only be somewhere in view; an unselected anchor was the first one shown
    // and goes back to the top.
    m_icons->scrollTo(m_model->index(anchor.row, 0),
                      anchor.selected ? QAbstractItemView::EnsureVisible : QAbstractItemView::PositionAtTop);
}

void CReportListCtrl::SetIconView(bool iconView) {
    m_iconView = iconView;
    m_stack->setCurrentWidget(iconView ? static_cast<QWidget*>(m_icons) : m_report);
    setFocusProxy(m_stack->currentWidget());
}

void CReportListCtrl::SetColumnCount(int count) {
    count = std::max(0, count);
    // The bar grows before the model and shrinks after it, so that a header signal sent in between
    // finds its column in the bar. Its texts are cleared either way.
    if (m_totalsBar && count >= m_columnCount) {
        m_totalsBar->SetCount(count);
        for (int i = 0; i < count; ++i)
            m_totalsBar->SetText(i, {}, false);
    }
    // All nominal widths return to 0, so SetColumnWidths or AutoSizeColumns has to follow. The
    // vector's size must equal the column count, since AutoSizeColumns indexes it by column.
    m_nominalWidths.assign(static_cast<std::size_t>(count), 0);
    // A list without columns keeps the column its first row brought until columns are set.
    m_model->SetColumnCount(count < m_columnCount ? count : std::max(count, m_model->columnCount()));
    if (m_totalsBar && count < m_columnCount) {
        m_totalsBar->SetCount(count);
        for (int i = 0; i < count; ++i)
            m_totalsBar->SetText(i, {}, false);
    }
    for (int column = m_columnCount; column < count; ++column) {
        m_model->SetColumnTitle(column, {});
        SetColumnFormat(column, ColumnAlign::Left);
    }
    m_columnCount = count;
}

void CReportListCtrl::SetColumn(int index, const std::string& title, ColumnAlign align, int sortType) {
    if (index < 0 || index >= m_columnCount)
        return;
    m_model->SetSortType(index, sortType);
    m_model->SetColumnTitle(index, ToQString(title));
    SetColumnFormat(index, align);
}

void CReportListCtrl::SetColumnTitles(StringId first) {
    // The titles have consecutive ids from first; a column whose string is missing keeps what it
    // has.
    for (int column = 0; column < m_columnCount; ++column)
        if (HasString(first + column))
            SetColumn(column, LoadString(first + column), ColumnAlign::Left, kSortText);
}

void CReportListCtrl::SetColumnFormat(int index, ColumnAlign align) {
    if (index < 0 || index >= m_columnCount)
        return;
    m_model->SetColumnAlign(index, align);
    if (m_totalsBar)
        m_totalsBar->SetAlignment(index, align);
}

std::string CReportListCtrl::GetColumnTitle(int column) const {
    return FromQString(m_model->ColumnTitle(column).value_or(QString()));
}

ColumnAlign CReportListCtrl::GetColumnFormat(int column) const {
    return m_model->ColumnAlignOf(column).value_or(ColumnAlign::Left);
}

int CReportListCtrl::GetColumnWidth(int column) const {
    return m_report->columnWidth(column);
}

int CReportListCtrl::TextWidth(const std::string& text) const {
    return m_report->fontMetrics().horizontalAdvance(ToQString(text));
}

void CReportListCtrl::SetColumnWidths(int stretchColumn, const std::vector<std::string>& samples) {
    if (samples.empty()) {
        AutoSizeColumns(stretchColumn);
        return;
    }
    m_stretchColumn = stretchColumn;
    // Columns beyond the samples keep their width and extra samples are ignored. The first column
    // gets 16 pixels more than the others, as much as a small image is wide: a text of 80 pixels
    // gives 110 there and 94 elsewhere.
    for (std::size_t i = 0; i < m_nominalWidths.size() && i < samples.size(); ++i)
        m_nominalWidths[i] = TextWidth(samples[i]) + (i == 0 ? 30 : 14);
    FitColumns();
}

// Every cell is measured, so the cost grows with rows times columns. Call it after filling, since
// rows added later are not taken into account.
void CReportListCtrl::AutoSizeColumns(int stretchColumn) {
    m_stretchColumn = stretchColumn;
    for (int column = 0; column < m_columnCount; ++column) {
        int width = TextWidth(GetColumnTitle(column)) + 32;
        for (int row = 0; row < GetItemCount(); ++row)
            width = std::max(width, TextWidth(GetItemText(row, column)) + 32);
        if (m_totalsBar)
            width = std::max(width, TextWidth(m_totalsBar->GetText(column) + "XX"));
        m_nominalWidths[static_cast<std::size_t>(column)] = width;
    }
    FitColumns();
}

void CReportListCtrl::FitColumns(int width, int height) {
    // A negative width or height means the present viewport; the height takes no part beyond that.
    const int available = width < 0 || height < 0 ? m_report->viewport()->width() : width;
    const std::vector<int> widths = FitColumnWidths(m_nominalWidths, available, m_stretchColumn);
    if (widths.empty())
        return;
    if (m_totalsBar)
        m_totalsBar->SetScrollOffset(0);
    ApplyColumnWidths(widths);
}

void CReportListCtrl::ApplyColumnWidths(const std::vector<int>& widths) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int column = static_cast<int>(i);
        // Skipping equal widths avoids needless header signals. The bar is set in any case, as it
        // may not have this width yet.
        if (m_report->columnWidth(column) != widths[i])
            m_report->setColumnWidth(column, widths[i]);
        if (m_totalsBar)
            m_totalsBar->SetWidth(column, widths[i]);
    }
    if (m_totalsBar)
        m_totalsBar->update();
}

int CReportListCtrl::GetItemCount() const {
    // During an Appending this can exceed the rowCount() that the views know; SetItemText compares
    // against the latter.
    return m_model->RowCount();
}

// Brackets a fill: rows added while the object lives reach the views in one go when it is
// destroyed, also when the fill is left early. The list must outlive it, as only a reference is
// held.
CReportListCtrl::Appending::Appending(CReportListCtrl& list) : m_list(list) {
    m_list.m_model->BeginAppending();
}

CReportListCtrl::Appending::~Appending() {
    m_list.m_model->EndAppending();
}

bool CReportListCtrl::IsRow(int row) const {
    return row >= 0 && row < GetItemCount();
}

int CReportListCtrl::InsertItem(const std::string& text, int image, int index) {
    // A negative index or one past the end appends: with 3 rows, 7 becomes 3. Callers need the
    // returned row, not their own index, to fill the other columns.
    const int row = index < 0 || index > GetItemCount() ? GetItemCount() : index;
    m_model->InsertRow(row, text);
    m_model->SetImage(row, image);
    return row;
}

void CReportListCtrl::DeleteItem(int row) {
    m_model->RemoveRow(row);
}

void CReportListCtrl::DeleteAllItems() {
    m_model->RemoveAllRows();
}

void CReportListCtrl::SetItemText(int row, int column, const std::string& text, int image) {
    if (!m_model->SetText(row, column, text))
        return;
    if (image >= 0 && column == 0)
        m_model->SetImage(row, image);
    if (column == 0 && row < m_model->rowCount()) // a row still being appended has it when it comes
        OnRowTextChanged(row);
}

std::string CReportListCtrl::GetItemText(int row, int column) const {
    return m_model->Text(row, column);
}

void CReportListCtrl::SetItemImage(int row, int image) {
    m_model->SetImage(row, image);
}

int CReportListCtrl::GetItemImage(int row) const {
    return m_model->Image(row);
}

void CReportListCtrl::SetItemData(int row, int data) {
    m_model->SetItemData(row, data);
}

int CReportListCtrl::GetItemData(int row) const {
    return m_model->ItemData(row);
}

int CReportListCtrl::FindItemByData(int data) const {
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetItemData(row) == data)
            return row;
    return -1;
}

bool CReportListCtrl::IsSelected(int row) const {
    return IsRow(row) && m_report->selectionModel()->isRowSelected(row, {});
}

// Start with position -1 and call until -1 comes back: with rows 2 and 5 selected it returns 2, 5,
// -1. The end also resets position, so the next call starts over.
int CReportListCtrl::GetNextSelected(int& position) const {
    for (int row = std::max(0, position + 1); row < GetItemCount(); ++row) {
        if (IsSelected(row)) {
            position = row;
            return row;
        }
    }
    position = -1;
    return -1;
}

int CReportListCtrl::FirstSelected() const {
    int position = -1;
    return GetNextSelected(position);
}

std::optional<int> CReportListCtrl::SelectedItemData() const {
    const int row = FirstSelected();
    // An empty optional keeps "nothing selected" apart from a row whose data is 0 or -1.
    if (row < 0)
        return std::nullopt;
    return GetItemData(row);
}

void CReportListCtrl::SelectOnly(int row) {
    if (!IsRow(row))
        return;
    // Makes the row current as well, so that the Enter key acts on the same row.
    m_report->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                            QItemSelectionModel::Rows);
}

int CReportListCtrl::TopIndex() const {
    const QModelIndex top = m_report->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int CReportListCtrl::LastFullyVisibleIndex() const {
    int last = -1;
    for (int row = TopIndex(); row < GetItemCount(); ++row) {
        const QRect area = m_report->visualRect(m_model->index(row, 0));
        // bottom() is the last pixel inside: in a viewport 100 high with rows of 20, row 4 ends at
        // 99 and counts, row 5 ends at 119 and stops the search. If not even the top row fits, the
        // result is -1.
        if (area.bottom() >= m_report->viewport()->height())
            break;
        last = row;
    }
    return last;
}

void CReportListCtrl::EnsureVisible(int row, bool select) {
    if (!IsRow(row))
        return;
    if (row < TopIndex() || row > LastFullyVisibleIndex())
        CurrentView()->scrollTo(m_model->index(row, 0));
    if (select)
        SelectOnly(row);
}

void CReportListCtrl::SortByColumn(int column) {
    // A negative column repeats the last sort, for instance after the rows changed.
    if (column >= 0)
        m_sortColumn = column;
    // The stored column can be out of range after the count shrank. A count of 0 is let through,
    // because the first row brings a column of its own.
    if (m_sortColumn < 0 || (m_columnCount > 0 && m_sortColumn >= m_columnCount))
        return;
    m_model->Sort(m_sortColumn);
}

void CReportListCtrl::ComputeTotal(int column, int kind, const std::string& unit) {
    if (!m_totalsBar)
        return;
    if (const auto text = m_model->Total(column, kind, unit))
        m_totalsBar->SetText(column, *text, true);
}

void CReportListCtrl::ShowContextMenu(const QPoint& globalPosition) {
    if (!m_contextMenu)
        return;
    QAbstractItemView* view = CurrentView();
    const QModelIndex under = view->indexAt(view->viewport()->mapFromGlobal(globalPosition));
    // A right click on an unselected row selects it alone; on a selected row the whole selection
    // stays, so the menu can act on several rows. Empty space changes nothing.
    if (under.isValid() && !IsSelected(under.row()))
        SelectOnly(under.row());
    m_contextMenu->exec(globalPosition);
}

void CReportListCtrl::NotifySelectionChange(const QModelIndexList& selected,
                                            const QModelIndexList& deselected) {
    // Only column 0 counts, which gives one signal a row instead of one a cell. Deselected rows go
    // first with -1, so moving from row 2 to row 5 emits -1 and then 5, and the owner ends up with
    // the selected row.
    for (const QModelIndex& index : deselected)
        if (index.column() == 0)
            Q_EMIT selectionStateChanged(-1, m_controlId);
    for (const QModelIndex& index : selected)
        if (index.column() == 0)
            Q_EMIT selectionStateChanged(index.row(), m_controlId);
}

bool CReportListCtrl::StepIconSizeByWheel(const QWheelEvent& wheel) {
    if (!m_iconView || !(wheel.modifiers() & Qt::ControlModifier))
        return false;
    // Fine-grained wheels and touch pads send parts of a notch: they step once a notch is full.
    m_wheelAngle += wheel.angleDelta().y();
    // Three turns of 50 add up to 150: one step, and 30 stays for the next. Division towards zero
    // treats -150 alike: one step back, and -30 is kept.
    const int steps = m_wheelAngle / kWheelStep;
    m_wheelAngle %= kWheelStep;
    if (steps != 0)
        Q_EMIT iconSizeStepRequested(steps);
    // Taken even without a full notch, so that the list does not scroll while Ctrl is held.
    return true;
}

// Resizes are acted on and passed along; a key or wheel turn that was used is stopped here by
// returning true.
bool CReportListCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_report->viewport() && event->type() == QEvent::Resize && m_columnCount > 0)
        FitColumns(m_report->viewport()->width(), m_report->viewport()->height());
    if (watched == m_icons->viewport() && event->type() == QEvent::Resize)
        UpdateIconGrid();
    if (watched == m_icons->viewport() && event->type() == QEvent::Wheel &&
        StepIconSizeByWheel(*static_cast<QWheelEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && (watched == m_report || watched == m_icons)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = static_cast<QAbstractItemView*>(watched)->currentIndex();
        // Enter acts on the current row, which need not be selected; with no current row the key
        // goes on to the view.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            Q_EMIT itemActivated(current.row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vitrino
