/*
 * Drives CReportListCtrl, CGroupListCtrl and CTotalsBar as real widgets and checks both their own
 * answers and what the Qt views inside them show. The fixtures put a list into a known state. The
 * tests then act through the list's methods, through the views' selection models and scroll bars,
 * or through mouse, wheel and context menu events. Tests that depend on geometry, clicks or pixels
 * show the window and let it settle first, because sizes and positions are not final before that.
 * Drawing is checked by comparing pixels of screenshots within the rectangles of single cells.
 */
#include "controls/CGroupListCtrl.h"
#include "controls/CReportListCtrl.h"
#include "controls/CTotalsBar.h"
#include "controls/ListSort.h"
#include "controls/TotalText.h"
#include "qt/CellMarkColours.h"
#include "support/GuiTestHelpers.h"
#include "support/TestSupport.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vitrino {
namespace {

// A list with its totals bar under it, as the views lay them out.
class ReportListTest : public ::testing::Test {
protected:
    // Without margins and spacing the list and the bar are both as wide as the dialog, so the
    // widths of their columns can be compared directly. The id 1001 comes back as the second
    // argument of the selection signals. The bar is attached before any test sets columns, so that
    // the column count reaches it.
    ReportListTest() {
        auto* layout = new QVBoxLayout(&m_dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(&m_list);
        layout->addWidget(&m_bar);
        m_list.AttachList(1001);
        m_list.SetTotalsBar(&m_bar);
        m_dialog.resize(400, 200);
    }

    // Appends the rows and gives each the item data 100 + index, so the data still tells the
    // original row after sorting: 101 is the row that was filled in second. Each row needs at
    // least its first text. Further calls go on counting from the rows already there.
    void Fill(const std::vector<std::vector<std::string>>& rows) {
        for (const auto& row : rows) {
            const int index = m_list.InsertItem(row[0]);
            for (std::size_t column = 1; column < row.size(); ++column)
                m_list.SetItemText(index, static_cast<int>(column), row[column]);
            m_list.SetItemData(index, 100 + index);
        }
    }
    // Reads through the list's own methods, while Shown asks the model behind the tree view.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            texts.push_back(m_list.GetItemText(row, column));
        return texts;
    }
    // The texts the report shows in a column, top to bottom.
    QStringList Shown(int column) {
        QStringList texts;
        for (int row = 0; row < Report()->model()->rowCount(); ++row)
            texts.append(Report()->model()->index(row, column).data().toString());
        return texts;
    }
    QTreeView* Report() { return m_list.findChild<QTreeView*>(); }
    // Clicks the middle of the column's header section. The position is relative to the header's
    // viewport and follows horizontal scrolling. Show the dialog before calling this, so that the
    // sections have their laid out sizes.
    void ClickHeader(int column) {
        QHeaderView* header = Report()->header();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    // Must stay declared before the list and the bar. The layout makes both of them children of
    // the dialog, and members are destroyed in reverse order, so they leave the dialog before it
    // goes. Otherwise the dialog would try to delete members of this fixture.
    QWidget m_dialog;
    CReportListCtrl m_list;
    CTotalsBar m_bar;
};

TEST_F(ReportListTest, ColumnsTakeTitlesFormatsAndMirrorThemToTheBar) {
    m_list.SetColumnCount(5);
    // One id is enough to title several columns: here the first becomes "Name der Figur" and the
    // fifth "Fehlt".
    m_list.SetColumnTitles(StringId::ListenSpalteFigurName);
    m_list.SetColumnFormat(1, ColumnAlign::Right);
    EXPECT_EQ(m_list.GetColumnTitle(0), "Name der Figur");
    EXPECT_EQ(m_list.GetColumnTitle(4), "Fehlt");
    EXPECT_EQ(m_list.GetColumnFormat(1), ColumnAlign::Right);
    EXPECT_EQ(m_bar.GetCount(), 5);
    // Cell 2 still exists when the count drops from five to three, yet its text is gone
    // afterwards: setting a new count empties the cell.
    m_bar.SetText(2, "x");
    m_list.SetColumnCount(3);
    EXPECT_EQ(m_bar.GetCount(), 3);
    EXPECT_EQ(m_bar.GetText(2), "");
}

TEST_F(ReportListTest, FittedWidthsReachTheColumnsAndTheBar) {
    m_list.SetColumnCount(3);
    test::ShowAndSettle(m_dialog);
    // Taken after the dialog is shown, because the viewport has its real width only then.
    const int client = Report()->viewport()->width();
    m_list.SetColumnWidths(0, {"a", "XXXXX", "XXXXX"});
    const auto& nominal = m_list.NominalWidths();
    EXPECT_EQ(m_list.GetColumnWidth(1), nominal[1]);
    // Column 0 is the stretch column: it takes what the nominal widths leave free, less 2 pixels.
    // With nominal widths of 20, 50 and 50 in a viewport of 400 it gets 20 + 280 - 2 = 298, and
    // the three columns together fill 398.
    EXPECT_EQ(m_list.GetColumnWidth(0), nominal[0] + client - (nominal[0] + nominal[1] + nominal[2]) - 2);
    EXPECT_EQ(m_bar.GetWidth(0), m_list.GetColumnWidth(0));

    m_dialog.resize(600, 200);
    test::ShowAndSettle(m_dialog);
    EXPECT_EQ(m_list.GetColumnWidth(1), nominal[1]) << "only the stretch column grows";
    EXPECT_EQ(m_bar.GetWidth(0), m_list.GetColumnWidth(0));
}

TEST_F(ReportListTest, AutoSizeMakesRoomForTitlesCellsAndTotals) {
    m_list.SetColumnCount(2);
    // The total is far wider than the cell text "1", so it alone decides the width of column 1.
    m_list.SetColumn(0, "Bezeichnung", ColumnAlign::Left, kSortText);
    Fill({{"Ein ziemlich langer Figurenname", "1"}});
    m_bar.SetText(1, "Gesamt: 12345 Figuren");
    const QFontMetrics metrics = Report()->fontMetrics();
    m_list.AutoSizeColumns(-1);
    EXPECT_EQ(m_list.NominalWidths()[0],
              metrics.horizontalAdvance(QStringLiteral("Ein ziemlich langer Figurenname")) + 32);
    // A total gets the width of two more "X" as its margin, while a cell text gets a fixed 32
    // pixels.
    EXPECT_EQ(m_list.NominalWidths()[1],
              metrics.horizontalAdvance(QStringLiteral("Gesamt: 12345 FigurenXX")));
}

// A second click on the same header must not reverse the order. The values also tell the sort
// kinds apart: as texts "10" and "100" would come before "9", and with regard to case "C" would
// come before "a".
TEST_F(ReportListTest, HeaderClickSortsAscendingEveryTime) {
    m_list.SetColumnCount(2);
    m_list.SetColumn(0, "Name", ColumnAlign::Left, kSortText);
    m_list.SetColumn(1, "Wert", ColumnAlign::Right, kSortNumber);
    Fill({{"b", "10"}, {"a", "9"}, {"C", "100"}});
    test::ShowAndSettle(m_dialog);
    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"9", "10", "100"}));
    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"9", "10", "100"}));
    ClickHeader(0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"a", "b", "C"}));
    EXPECT_EQ(m_list.SortColumn(), 0);
    // The row "a" was filled in second, so it carries 101 to its new place at the top.
    EXPECT_EQ(m_list.GetItemData(0), 101) << "item data travels with its row";
}

TEST_F(ReportListTest, HeaderClicksOrderDatesTimesAndDescendingNumbers) {
    // The date "5.6." has no year of its own, so today's date is fixed to keep the result the same
    // on any day the test runs.
    test::FixedClock clock{{15, 12, 2026}};
    m_list.SetColumnCount(3);
    m_list.SetColumn(0, "Datum", ColumnAlign::Left, kSortDate);
    m_list.SetColumn(1, "Zeit", ColumnAlign::Left, kSortTime);
    m_list.SetColumn(2, "Anzahl", ColumnAlign::Right, kSortNumberDescending);
    Fill({{"1.2.03", "10:05", "2"}, {"", "9:30", "12"}, {"31.12.2002", "", "2.5"}, {"5.6.", "11", "2.50"}});
    test::ShowAndSettle(m_dialog);
    ClickHeader(0);
    // The two-digit year in "1.2.03" places it after 31.12.2002, and the row without a date goes
    // to the end.
    EXPECT_EQ(Shown(0), (QStringList{QStringLiteral("31.12.2002"), QStringLiteral("1.2.03"),
                                     QStringLiteral("5.6."), QString()}));
    ClickHeader(1);
    // Unlike an empty date, an empty time comes first. "11" counts as a full hour and follows
    // 10:05.
    EXPECT_EQ(Shown(1), (QStringList{QString(), QStringLiteral("9:30"), QStringLiteral("10:05"),
                                     QStringLiteral("11")}));
    ClickHeader(2);
    // The sort by time left the numbers as 2.5, 12, 2, 2.50. The descending sort moves 12 to the
    // front and 2 to the end, and 2.5 stays ahead of the equal 2.50 because the sort is stable.
    EXPECT_EQ(Shown(2), (QStringList{QStringLiteral("12"), QStringLiteral("2.5"), QStringLiteral("2.50"),
                                     QStringLiteral("2")}))
        << "equal numbers keep the order of the previous sort";
}

TEST_F(ReportListTest, SortingKeepsTheSelectedRow) {
    m_list.SetColumnCount(1);
    Fill({{"b"}, {"c"}, {"a"}});
    // Selects the row "a", which the sort moves from index 2 to 0. The selection has to move with
    // the row instead of staying at its index.
    m_list.SelectOnly(2);
    m_list.SortByColumn(0);
    int position = -1;
    EXPECT_EQ(m_list.GetNextSelected(position), 0);
    EXPECT_EQ(m_list.GetItemText(0, 0), "a");
}

// Changing from row 1 to row 2 gives two signals, first -1 for the row given up and then 2. Row 7
// does not exist: selecting it gives no signal and leaves row 2 selected.
TEST_F(ReportListTest, SelectionChangesAreSignalledWithRowAndControlId) {
    m_list.SetColumnCount(1);
    Fill({{"a"}, {"b"}, {"c"}});
    QSignalSpy spy(&m_list, &CReportListCtrl::selectionStateChanged);
    m_list.SelectOnly(1);
    m_list.SelectOnly(2);
    m_list.SelectOnly(7);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[0], (QList<QVariant>{1, 1001}));
    EXPECT_EQ(spy[1], (QList<QVariant>{-1, 1001})) << "the deselection comes first";
    EXPECT_EQ(spy[2], (QList<QVariant>{2, 1001}));
    // Clears the selection behind the list's back, through the view's own selection model; the
    // list must signal this as well.
    Report()->selectionModel()->clearSelection();
    EXPECT_EQ(spy.last(), (QList<QVariant>{-1, 1001}));
}

TEST_F(ReportListTest, FindsRowsByDataAndWalksTheSelection) {
    m_list.SetColumnCount(1);
    Fill({{"a"}, {"b"}, {"c"}, {"d"}});
    EXPECT_EQ(m_list.FindItemByData(102), 2);
    EXPECT_EQ(m_list.FindItemByData(7), -1);
    EXPECT_EQ(m_list.FirstSelected(), -1);
    EXPECT_EQ(m_list.SelectedItemData(), std::nullopt);
    // Goes through the selection model because SelectOnly would drop the row selected before; the
    // Select flag adds to the selection.
    Report()->selectionModel()->select(Report()->model()->index(1, 0), QItemSelectionModel::Select);
    Report()->selectionModel()->select(Report()->model()->index(3, 0), QItemSelectionModel::Select);
    // The walk starts from -1, and each call moves the position on to the row it returns, until -1
    // says that no selected row is left.
    int position = -1;
    EXPECT_EQ(m_list.GetNextSelected(position), 1);
    EXPECT_EQ(m_list.GetNextSelected(position), 3);
    EXPECT_EQ(m_list.GetNextSelected(position), -1);
    EXPECT_EQ(m_list.FirstSelected(), 1);
    // With several rows selected, the data is that of the first one, here row 1.
    EXPECT_EQ(m_list.SelectedItemData(), m_list.GetItemData(1));
}

TEST_F(ReportListTest, EnsureVisibleScrollsOnlyWhenNeededAndIgnoresBadRows) {
    m_list.SetColumnCount(1);
    // Far more rows than a dialog 200 pixels high can show, so row 50 is out of sight at first.
    for (int i = 0; i < 60; ++i)
        Fill({{"Zeile " + std::to_string(i)}});
    test::ShowAndSettle(m_dialog);
    // Row 2 is already in view, so the list must not move. The second argument decides whether the
    // row is also selected.
    m_list.EnsureVisible(2, false);
    EXPECT_EQ(m_list.TopIndex(), 0);
    m_list.EnsureVisible(50, true);
    EXPECT_LE(m_list.TopIndex(), 50);
    EXPECT_GE(m_list.LastFullyVisibleIndex(), 50);
    EXPECT_TRUE(m_list.IsSelected(50));
    // 60 is just past the last row and -1 just before the first. Both calls must leave the
    // selection on row 50, although they ask for a new one.
    m_list.EnsureVisible(60, true);
    m_list.EnsureVisible(-1, true);
    EXPECT_TRUE(m_list.IsSelected(50));
}

TEST_F(ReportListTest, RightClickSelectsTheRowUnderTheCursorAndOpensTheMenu) {
    m_list.SetColumnCount(1);
    Fill({{"a"}, {"b"}, {"c"}});
    test::ShowAndSettle(m_dialog);
    QMenu menu;
    menu.addAction(QStringLiteral("&Anzeigen"));
    bool shown = false;
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&] {
        shown = true;
        // The timer closes the menu as soon as it runs its event loop. Without it an open menu
        // would wait for a choice and the test would hang.
        QTimer::singleShot(0, &menu, &QMenu::close);
    });
    m_list.SetContextMenu(&menu);
    const QPoint onRow = Report()->visualRect(Report()->model()->index(2, 0)).center();
    // Sent straight to the viewport, with the position in viewport coordinates for finding the row
    // and in screen coordinates for placing the menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, onRow, Report()->viewport()->mapToGlobal(onRow));
    QApplication::sendEvent(Report()->viewport(), &click);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(m_list.IsSelected(2));
}

TEST_F(ReportListTest, ComputeTotalWritesTheBarCell) {
    m_list.SetColumnCount(2);
    Fill({{"a", "3"}, {"b", "4"}, {"c", ""}});
    m_list.ComputeTotal(1, kTotalAverage);
    // The empty cell counts as a row in the average: 3 + 4 over three rows is 2.33, shown as 2,
    // whereas two rows would give 3.5. The byte 0xD8 is the sign "Ø" in the single-byte encoding
    // of these texts.
    EXPECT_EQ(m_bar.GetText(1), "\xD8 2 ");
    m_list.ComputeTotal(0, kTotalCount, "Serien");
    EXPECT_EQ(m_bar.GetText(0), "3 Serien");
}

TEST_F(ReportListTest, TotalsFollowTheTextsLastSet) {
    m_list.SetColumnCount(2);
    Fill({{"a", "2.50 EUR"}, {"b", "1.25 EUR"}});
    m_list.ComputeTotal(1, kTotalSum);
    EXPECT_EQ(m_bar.GetText(1), "3.75 EUR");
    m_list.SetItemText(0, 1, "1 EUR");
    m_list.DeleteItem(1);
    // The last argument is the position: "c" becomes row 0 and pushes "a" down to row 1. The text
    // set next therefore belongs to "c", and the 1 EUR of "a" stays in the sum.
    m_list.InsertItem("c", -1, 0);
    m_list.SetItemText(0, 1, "0.05");
    m_list.ComputeTotal(1, kTotalSum);
    // 0.05 + 1 makes 1.05; the deleted 1.25 and the replaced 2.50 no longer count. The unit comes
    // out although one of the two values has none.
    EXPECT_EQ(m_bar.GetText(1), "1.05 EUR");
}

TEST_F(ReportListTest, HorizontalScrollingMovesTheBarWithTheColumns) {
    m_list.SetColumnCount(3);
    // Two columns of sixty "X" are wider than the dialog's 400 pixels, which gives the scroll bar
    // a range to move in.
    m_list.SetColumnWidths(-1, {std::string(60, 'X'), std::string(60, 'X'), "X"});
    test::ShowAndSettle(m_dialog);
    Report()->horizontalScrollBar()->setValue(80);
    EXPECT_EQ(m_bar.ScrollOffset(), 80);
}

// Each call runs on a list that has no columns yet, and at first no rows. A row can still be
// inserted and its text read back, and a row index out of range reads as an empty text.
TEST_F(ReportListTest, EmptyListsAndListsWithoutColumnsAreHarmless) {
    m_list.FitColumns();
    m_list.AutoSizeColumns(0);
    m_list.SortByColumn(0);
    m_list.ComputeTotal(0, kTotalSum);
    EXPECT_EQ(m_list.InsertItem("ohne Spalten"), 0);
    m_list.SortByColumn(0);
    EXPECT_EQ(m_list.GetItemText(0, 0), "ohne Spalten");
    EXPECT_EQ(m_list.GetItemText(5, 0), "");
    m_list.SetColumnCount(2);
    EXPECT_EQ(m_list.GetItemText(0, 0), "ohne Spalten") << "adding columns keeps the first cell";
}

TEST_F(ReportListTest, IconViewShowsTheSameRowsAndSelection) {
    m_list.SetColumnCount(1);
    QPixmap thumbnail(32, 32);
    thumbnail.fill(Qt::red);
    m_list.SetImages({thumbnail});
    Fill({{"Hippo (2)"}, {"Affe (0)"}});
    // Only row 0 gets an image; row 1 keeps -1, which stands for none.
    m_list.SetItemImage(0, 0);
    m_list.SetIconView(true);
    m_list.SelectOnly(1);
    test::ShowAndSettle(m_dialog);
    EXPECT_TRUE(m_list.IsIconView());
    EXPECT_EQ(m_list.GetItemImage(0), 0);
    EXPECT_EQ(m_list.GetItemImage(1), -1);
    int position = -1;
    EXPECT_EQ(m_list.GetNextSelected(position), 1);
}

TEST_F(ReportListTest, SmallImagesComeFromTheBitmapStrip) {
    m_list.CreateSmallImages(140);
    EXPECT_EQ(m_list.Images().size(), 2u);
    // An id that yields no images must also remove the two loaded before, instead of leaving them
    // in place.
    m_list.CreateSmallImages(4711);
    EXPECT_TRUE(m_list.Images().empty());
}

TEST_F(ReportListTest, RecordImagesAreDrawnForTheListsScreenAtTheScreensRatio) {
    ASSERT_EQ(m_list.devicePixelRatio(), test::ScaleFactorOfThisRun());
    m_list.CreateSmallImages(140);
    ASSERT_EQ(m_list.Images().size(), 2u);
    for (const QPixmap& image : m_list.Images()) {
        EXPECT_EQ(image.devicePixelRatio(), test::ScaleFactorOfThisRun());
        // The size is in device independent pixels: at a ratio of 2 the pixmap holds 32 x 32 real
        // pixels and still counts as 16 x 16.
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(16, 16));
    }
}

struct WheelCase {
    const char* label;
    bool iconView;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> angles; // the wheel's events, in eighths of a degree
    std::vector<int> steps;  // the steps asked for
    bool scrolls;            // the wheel still scrolls the list
};

// GoogleTest finds this overload by the argument's type and prints the label for a failed case,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.label;
}

class IconWheel : public ReportListTest, public ::testing::WithParamInterface<WheelCase> {};

// Ctrl + wheel over the icon view asks for larger or smaller icons, a whole notch per step; any
// other wheel scrolls as it always did.
TEST_P(IconWheel, CtrlWheelOverTheIconsStepsTheirSize) {
    const WheelCase& c = GetParam();
    m_list.SetColumnCount(1);
    for (int row = 0; row < 200; ++row)
        Fill({{"Figur " + std::to_string(row)}});
    m_list.SetIconView(c.iconView);
    test::ShowAndSettle(m_dialog);
    // Which view is shown depends on the case, the icon view or the report, so the events go to
    // the one that is visible.
    QAbstractItemView* view = test::ShownItemView(m_list);
    ASSERT_NE(view, nullptr);
    QSignalSpy steps(&m_list, &CReportListCtrl::iconSizeStepRequested);
    const QPoint inside = view->viewport()->rect().center();
    for (const int angle : c.angles) {
        // Only the vertical angle is given; the pixel delta stays empty, as with a plain mouse
        // wheel.
        QWheelEvent wheel(inside, view->viewport()->mapToGlobal(inside), {}, {0, angle}, Qt::NoButton,
                          c.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    }
    // One entry per signal, so a fast wheel that asks for two steps at once gives {2} and not {1,
    // 1}.
    std::vector<int> asked;
    for (const QList<QVariant>& signal : steps)
        asked.push_back(signal.at(0).toInt());
    EXPECT_EQ(asked, c.steps);
    // The view starts at the top, so only a downward turn can move the scroll bar away from 0.
    EXPECT_EQ(view->verticalScrollBar()->value() != 0, c.scrolls);
}

// A notch is 120, and smaller turns are added up: 40 + 40 + 40 makes one step, and the 60 after it
// stays below the next notch. A single turn of 240 makes two steps in one signal.
INSTANTIATE_TEST_SUITE_P(
    Wheels, IconWheel,
    ::testing::Values(WheelCase{"UpIsLarger", true, Qt::ControlModifier, {120}, {1}, false},
                      WheelCase{"DownIsSmaller", true, Qt::ControlModifier, {-120, -120}, {-1, -1}, false},
                      WheelCase{
                          "PartsOfANotchAddUp", true, Qt::ControlModifier, {40, 40, 40, 60}, {1}, false},
                      WheelCase{"FastWheelStepsTwice", true, Qt::ControlModifier, {240}, {2}, false},
                      WheelCase{"WithoutCtrlItScrolls", true, Qt::NoModifier, {-120}, {}, true},
                      WheelCase{"TheReportIsNotSized", false, Qt::ControlModifier, {120}, {}, false}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.label; });

TEST_F(ReportListTest, LargerIconsGetCellsWithAsMuchRoomForTheirTexts) {
    m_list.SetIconView(true);
    auto* icons = m_list.findChild<QListView*>();
    ASSERT_NE(icons, nullptr);
    m_dialog.resize(40, 200); // narrower than any cell: each cell has just its least width
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    // The cell at the initial icon size of 32 is the measure for the larger ones: whatever it has
    // beyond the icon must remain. If it were 60 high, 28 of that would be for the text, and an
    // icon of 128 would need a cell 156 high.
    const QSize small = icons->gridSize();
    EXPECT_EQ(m_list.IconSize(), 32);
    for (const int edge : {64, 128}) {
        m_list.SetIconSize(edge);
        EXPECT_EQ(icons->iconSize(), QSize(edge, edge));
        const QSize cell = icons->gridSize();
        EXPECT_EQ(cell.height() - edge, small.height() - 32) << "room for the text lines";
        EXPECT_GE(cell.width() - edge, small.width() - 32) << "room beside the icon";
    }
}

// The icon cells share the list's width: as many columns as cells of the least width fit, widened
// evenly, so no empty strip stays at the right of the list, at any width and icon size.
TEST_F(ReportListTest, IconCellsShareTheWholeWidthOfTheList) {
    m_list.SetIconView(true);
    auto* icons = m_list.findChild<QListView*>();
    ASSERT_NE(icons, nullptr);
    // There must be more items than columns in the widest list, or the first row could not be full
    // when its cells are counted below.
    for (int row = 0; row < 30; ++row)
        m_list.InsertItem("Figur " + std::to_string(row));
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    for (const int edge : {32, 128}) {
        m_list.SetIconSize(edge);
        // Narrower than any cell, so the grid falls back to its least width for this icon size,
        // which the wider lists are then measured against.
        m_dialog.resize(40, 200);
        QCoreApplication::processEvents();
        const int least = icons->gridSize().width();
        for (const int width : {150, 230, 400, 1000}) {
            SCOPED_TRACE(testing::Message() << edge << " px icons, list " << width << " px wide");
            m_dialog.resize(width, 200);
            QCoreApplication::processEvents();
            // the width the list lays its cells out in: its scroll bar counted, its last pixel kept free
            const int shown =
                icons->viewport()->width() - 1 -
                (icons->verticalScrollBar()->isVisible() ? 0
                                                         : icons->verticalScrollBar()->sizeHint().width());
            const int cell = icons->gridSize().width();
            EXPECT_GE(cell, least);
            const int columns = std::max(1, shown / cell);
            EXPECT_EQ(columns, std::max(1, shown / least)) << "every column that fits is used";
            if (shown >= least) {
                // Whole pixels cannot always be shared evenly, but the rest must be smaller than
                // one pixel per column. With 383 pixels and a least width of 80, four columns of
                // 95 leave 3, which is less than 4.
                EXPECT_LT(shown - columns * cell, columns) << "the columns fill the width";
            }
            int laidOut = 0; // the cells of the first row as the list lays them out
            const int firstTop = icons->visualRect(icons->model()->index(0, 0)).top();
            // Items belong to the first row as long as their top edge is the same as that of item
            // 0.
            for (int row = 0; row < 30 && icons->visualRect(icons->model()->index(row, 0)).top() == firstTop;
                 ++row)
                ++laidOut;
            EXPECT_EQ(laidOut, columns) << "the list lays out as many cells in a row";
        }
    }
}

// A total too wide for its right-aligned column is shortened at its end like a list cell: the
// cell never shows just the tail of the total, as a total cut off at its start would.
TEST(TotalsBar, ATotalTooWideForItsColumnIsShortenedNotCutAtItsStart) {
    // Draws the same total in a column of the given width and returns the picture with the width
    // of an "a", which serves as the side margin of the text area. The bar itself is 300 wide in
    // both cases, so only the column differs.
    const auto shown = [](int columnWidth) {
        CTotalsBar bar;
        bar.SetCount(1);
        bar.SetWidth(0, columnWidth);
        bar.SetAlignment(0, ColumnAlign::Right);
        bar.SetText(0, "18.49 EUR");
        bar.resize(300, bar.sizeHint().height());
        test::ShowAndSettle(bar);
        return std::pair{test::Screenshot(bar), bar.fontMetrics().horizontalAdvance(QLatin1Char('a'))};
    };
    const auto [narrow, inset] = shown(40);
    const auto [whole, unused] = shown(200);
    // The narrow cell's text area, and the same stretch at the right end of the whole total.
    const QRect cell(inset, 2, 40 - 2 * inset, narrow.height() - 4);
    const QImage narrowText = narrow.copy(cell);
    // A shift by 160 lays the narrow cell over the right end of the 200 pixel column. If the total
    // were merely cut off at its start, both areas would show the same pixels.
    EXPECT_NE(narrowText, whole.copy(cell.translated(200 - 40, 0)));
    // An empty cell would differ from the whole total as well, so at least one pixel that is not
    // white is required.
    bool inked = false;
    for (int x = 0; x < narrowText.width(); ++x)
        for (int y = 0; y < narrowText.height(); ++y)
            inked = inked || narrowText.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked) << "the shortened total still shows";
}

class GroupListTest : public ::testing::Test {
protected:
    // Row 0 is a group row, row 1 has a red and a green cell, and row 2 is empty to take the focus
    // frame. The prefixes are part of the texts, as callers pass them in.
    GroupListTest() {
        m_list.SetColumnCount(3);
        m_list.SetColumnFormat(2, ColumnAlign::Right);
        for (const auto& row : std::vector<std::vector<std::string>>{{"<group>2001 Nr.3 Die Hippos", "", ""},
                                                                     {"Hippo", "<red>HHHH", "<green>HHHH"},
                                                                     {"", "", ""}}) {
            const int index = m_list.InsertItem(row[0]);
            m_list.SetItemText(index, 1, row[1]);
            m_list.SetItemText(index, 2, row[2]);
        }
        m_list.resize(400, 150);
        m_list.SetColumnWidths(-1, {"a", "XXXXXXXX", "XXXXXXXX"});
        // Keep the focus frame on the empty row, away from the rows looked at.
        Report()->selectionModel()->setCurrentIndex(Report()->model()->index(2, 0),
                                                    QItemSelectionModel::NoUpdate);
        test::ShowAndSettle(m_list);
    }
    QTreeView* Report() { return m_list.findChild<QTreeView*>(); }
    // The view gives the cell in coordinates of its viewport, but the screenshots show the whole
    // list with its header, so the corner is mapped to the list.
    QRect CellRect(int row, int column) {
        const QRect area = Report()->visualRect(Report()->model()->index(row, column));
        return QRect(Report()->viewport()->mapTo(&m_list, area.topLeft()), area.size());
    }
    // Text is antialiased: look for a pixel of the colour's hue at nearly its strength.
    static bool Contains(const QImage& image, const QRect& area, const QColor& colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Each channel may be off by up to 59, so that a text pixel blended a little with
                // its background still matches.
                if (std::abs(pixel.red() - colour.red()) < 60 &&
                    std::abs(pixel.green() - colour.green()) < 60 &&
                    std::abs(pixel.blue() - colour.blue()) < 60)
                    return true;
            }
        }
        return false;
    }

    CGroupListCtrl m_list;
};

// A number too wide for its right-aligned column is shortened at its end like any list cell: the
// cell never shows just the tail of the number, as a number cut off at its start would.
TEST(GroupList, ANumberTooWideForItsColumnIsShortenedNotCutAtItsStart) {
    // The number's cell (column 1, the last) and a screenshot of the list, for a number column
    // as wide as the sample.
    const auto shown = [](const std::string& sample) {
        CGroupListCtrl list;
        list.SetColumnCount(2);
        list.SetColumnFormat(1, ColumnAlign::Right);
        // The second row has no number and is there only to take the focus frame.
        for (const char* number : {"18.49 EUR", ""})
            list.SetItemText(list.InsertItem("Hippo"), 1, number);
        list.resize(300, 100);
        list.SetColumnWidths(0, {"a", sample});
        auto* report = list.findChild<QTreeView*>();
        // The focus frame stays on the empty row, away from the cell looked at.
        report->selectionModel()->setCurrentIndex(report->model()->index(1, 0),
                                                  QItemSelectionModel::NoUpdate);
        test::ShowAndSettle(list);
        const QRect area = report->visualRect(report->model()->index(0, 1));
        return std::pair{QRect(report->viewport()->mapTo(&list, area.topLeft()), area.size()),
                         test::Screenshot(list)};
    };
    // The sample sets the width of the number column: two "X" are too narrow for "18.49 EUR",
    // sixteen leave it whole.
    const auto [narrowCell, narrow] = shown("XX");
    const auto [wholeCell, whole] = shown("XXXXXXXXXXXXXXXX");
    ASSERT_LT(narrowCell.width(), wholeCell.width());
    const QImage narrowText = narrow.copy(narrowCell);
    // As wide as the narrow cell and flush with the right edge of the wide one. QRect::right() is
    // the last pixel inside, hence the + 1: with a right edge of 259 and a width of 20 the area
    // starts at 240.
    const QRect wholeTail(wholeCell.right() - narrowCell.width() + 1, wholeCell.top(), narrowCell.width(),
                          narrowCell.height());
    EXPECT_NE(narrowText, whole.copy(wholeTail));
    bool inked = false;
    for (int x = 0; x < narrowText.width(); ++x)
        for (int y = 0; y < narrowText.height(); ++y)
            inked = inked || narrowText.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked) << "the shortened number still shows";
}

TEST_F(GroupListTest, GroupRowsSpanTheWholeRowInTheirBand) {
    EXPECT_TRUE(m_list.IsGroupRow(0));
    EXPECT_FALSE(m_list.IsGroupRow(1));
    const QImage shot = test::Screenshot(m_list);
    const QRect lastCell = CellRect(0, 2);
    // Looks close to the right edge of the last column, which shows that the band reaches across
    // the row and does not end with the first cell.
    EXPECT_EQ(shot.pixelColor(lastCell.right() - 2, lastCell.center().y()), GroupBandColour());
    // The span has to follow the text: once the prefix is gone, the row must fall back to separate
    // cells.
    m_list.SetItemText(0, 0, "keine Gruppe mehr");
    EXPECT_FALSE(Report()->isFirstColumnSpanned(0, {}));
}

// A list filled in one go spans its group rows as one filled row by row does.
TEST(GroupList, RowsSetInOneGoSpanTheirGroupRows) {
    CGroupListCtrl list;
    list.SetColumnCount(2);
    auto* report = list.findChild<QTreeView*>();
    // Counts the insertions the model reports, as SetRows must announce the five rows together and
    // not one by one.
    QSignalSpy insertions(report->model(), &QAbstractItemModel::rowsInserted);
    list.SetRows({GruppenZeile("Tiere", 2),
                  {{"Hippo", "1"}, 7, {}},
                  TrennZeile(2),
                  GruppenZeile("Autos", 2),
                  {{"Flitzer", "2"}, 8, {}}});
    EXPECT_EQ(insertions.count(), 1);
    EXPECT_EQ(list.GetItemCount(), 5);
    std::vector<bool> spanned;
    for (int row = 0; row < list.GetItemCount(); ++row)
        spanned.push_back(report->isFirstColumnSpanned(row, {}));
    // Only the two group rows are spanned; the row made by TrennZeile is not, although it holds no
    // ordinary record either.
    EXPECT_EQ(spanned, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(list.GetItemData(4), 8);
}

TEST_F(GroupListTest, GroupRowsKeepTheirBandWhenTheListIsSorted) {
    // The empty row sorts first, then the group row, then "Hippo", so the group row moves from 0
    // to 1. Its span must move too, and row 0 must lose the one it had.
    m_list.SortByColumn(0);
    EXPECT_EQ(m_list.GetItemText(1, 0), "<group>2001 Nr.3 Die Hippos") << "\"<\" sorts before letters";
    EXPECT_TRUE(m_list.IsGroupRow(1));
    EXPECT_TRUE(Report()->isFirstColumnSpanned(1, {}));
    EXPECT_FALSE(Report()->isFirstColumnSpanned(0, {}));
    test::ShowAndSettle(m_list);
    const QImage shot = test::Screenshot(m_list);
    const QRect lastCell = CellRect(1, 2);
    EXPECT_EQ(shot.pixelColor(lastCell.right() - 2, lastCell.center().y()), GroupBandColour());
}

TEST_F(GroupListTest, MarkedCellsAreDrawnInTheirColourWithoutThePrefix) {
    const QImage shot = test::Screenshot(m_list);
    EXPECT_TRUE(Contains(shot, CellRect(1, 1), MarkTextColour(CellMark::Red)));
    // The red cell must show no green, so each colour is proved to come from the cell's own prefix
    // and not from its neighbour.
    EXPECT_FALSE(Contains(shot, CellRect(1, 1), MarkTextColour(CellMark::Green)));
    EXPECT_TRUE(Contains(shot, CellRect(1, 2), MarkTextColour(CellMark::Green)));
    EXPECT_EQ(m_list.GetItemText(1, 1), "<red>HHHH")
        << "the prefix stays in the text for printing and export";
}

} // namespace
} // namespace vitrino
