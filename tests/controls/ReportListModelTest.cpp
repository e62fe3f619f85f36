// The rows behind the report list: sort keys made when a text is set, totals from stored terms.

#include "controls/ReportListModel.h"
#include "controls/ListSort.h"
#include "controls/TotalText.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vitrino {
namespace {

// One column of the given sort type, filled top to bottom.
class OneColumnModel {
public:
    // The texts go in one after the other at the end, so row i holds texts[i]. With no texts the
    // model has one column and no rows.
    explicit OneColumnModel(int sortType, const std::vector<std::string>& texts = {}) {
        m_model.SetColumnCount(1);
        // This has to follow SetColumnCount, which resets the sort types; the other way round the
        // column would lose the type under test.
        m_model.SetSortType(0, sortType);
        for (const std::string& text : texts)
            m_model.InsertRow(m_model.rowCount(), text);
    }
    // Reads the rows in the model's present order, so a call after Sort gives the sorted texts.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (int row = 0; row < m_model.rowCount(); ++row)
            texts.push_back(m_model.Text(row, 0));
        return texts;
    }
    ReportListModel& Model() { return m_model; }

private:
    ReportListModel m_model;
};

// One case: texts are inserted in the order given, and sorted is the row order expected after a
// single Sort.
struct SortedColumn {
    int type;
    std::vector<std::string> texts;
    std::vector<std::string> sorted;
};

// gtest calls this to name the case in a failure; without it the struct would be printed as raw
// bytes. The expected order is left out because the failing comparison prints it anyway.
void PrintTo(const SortedColumn& c, std::ostream* os) {
    *os << "type " << c.type << ' ' << ::testing::PrintToString(c.texts);
}

class ModelSort : public ::testing::TestWithParam<SortedColumn> {
protected:
    // A text such as "5.6." names no year, so the expected order must not depend on the day of the
    // run. As a member the clock is in place before the rows are inserted.
    test::FixedClock m_clock{{15, 12, 2026}};
};

// In the number case "" and "x" share a key between -1 and 9.5, so they stay in the order they
// came. In the birthday case the year does not count: 1 March precedes 24 December, and the two
// rows of 24 December keep their order.
TEST_P(ModelSort, OrdersStablyByTheKeysOfTheColumnsSortType) {
    OneColumnModel column(GetParam().type, GetParam().texts);
    column.Model().Sort(0);
    EXPECT_EQ(column.Texts(), GetParam().sorted);
}

// Rows with equal keys keep the order they had, as the "=" pairs show.
INSTANTIATE_TEST_SUITE_P(
    Types, ModelSort,
    ::testing::Values(
        SortedColumn{kSortText,
                     {"b", "A", "\xE4pfel", "a", "C", "\xC4PFEL"},
                     {"A", "a", "\xE4pfel", "\xC4PFEL", "b", "C"}},
        SortedColumn{kSortNumber, {"10", "9.5 EUR", "", "-1", "x"}, {"-1", "", "x", "9.5 EUR", "10"}},
        SortedColumn{kSortDate,
                     {"", "1.2.03", "31.12.2002", "x", "5.6.", "32.1.2000", "29.2.2004", "31.2.2004"},
                     {"31.12.2002", "1.2.03", "29.2.2004", "31.2.2004", "5.6.", "", "x", "32.1.2000"}},
        SortedColumn{kSortTime, {"10:05", "", "9:30", "11", "10:59"}, {"", "9:30", "10:05", "10:59", "11"}},
        SortedColumn{kSortBirthday,
                     {"24.12.1990", "1.3.2020", "", "24.12.1980"},
                     {"1.3.2020", "24.12.1990", "24.12.1980", ""}},
        SortedColumn{kSortNumberDescending,
                     {"2.50 EUR", "12.00 EUR", "2.5", "-3"},
                     {"12.00 EUR", "2.50 EUR", "2.5", "-3"}},
        SortedColumn{6, {"b", "a", "c"}, {"b", "a", "c"}}));

// Many rows with many equal keys and invalid dates: the model's order is the stable order the keys'
// comparison gives, for every sort type (an unknown one keeps the rows as they are).
TEST(ModelSortOrder, IsTheStableOrderOfTheKeyComparison) {
    // Stays in place for the whole test, so the reference sort and the model see the same date
    // even if the run passes midnight.
    const test::FixedClock clock{{15, 12, 2026}};
    // The fixed seed gives the same texts on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(1701);
    // Both ends are included: pick(5) gives 0 to 5, and 5 lands in the default branch. The
    // generator is captured by reference so that each call moves it on.
    const auto pick = [&random](int high) { return std::uniform_int_distribution(0, high)(random); };
    for (const int type : std::initializer_list<int>{kSortText, kSortNumber, kSortDate, kSortTime,
                                                     kSortBirthday, kSortNumberDescending, kSortRatio, 99}) {
        std::vector<std::string> texts;
        // Six kinds of text over 2,000 rows leave long runs of equal keys, where a sort that is
        // not stable would show.
        for (int row = 0; row < 2'000; ++row) {
            switch (pick(5)) {
            case 0:
                texts.push_back("");
                break;
            case 1:
                texts.push_back("x" + std::to_string(pick(9)));
                break;
            // Days run from 0 to 40 and months from 0 to 13, so impossible dates such as
            // "32.13.1995" are mixed in with real ones.
            case 2:
                texts.push_back(std::to_string(pick(40)) + "." + std::to_string(pick(13)) + "." +
                                std::to_string(1990 + pick(20)));
                break;
            // Hours up to 30 and minutes up to 70 go past the clock on purpose.
            case 3:
                texts.push_back(std::to_string(pick(30)) + ":" + std::to_string(pick(70)));
                break;
            // Either number may be 0, so a text such as "4 von 0" occurs too.
            case 4:
                texts.push_back(std::to_string(pick(9)) + " von " + std::to_string(pick(9)));
                break;
            // Picks of 28 and 5 give "3.5 EUR": the digits after the point are not padded to two
            // places.
            default:
                texts.push_back(std::to_string(pick(50) - 25) + "." + std::to_string(pick(99)) + " EUR");
                break;
            }
        }
        std::vector<std::string> expected = texts;
        // The reference compares the texts themselves, while the model orders rows by the keys it
        // stores. Only a result below 0 counts as less, so equal texts are not swapped.
        std::stable_sort(
            expected.begin(), expected.end(),
            [type](const std::string& a, const std::string& b) { return CompareListTexts(a, b, type) < 0; });
        OneColumnModel column(type, texts);
        column.Model().Sort(0);
        EXPECT_EQ(column.Texts(), expected) << "type " << type;
    }
}

TEST(ModelSortKeys, FollowTheTextAndTheSortTypeOfTheirColumn) {
    OneColumnModel column(kSortNumber, {"1", "2", "3"});
    column.Model().SetText(0, 0, "5");
    // Were the key of "5" kept, the order would be 2, 3, 2.5.
    column.Model().SetText(0, 0, "2.5");
    column.Model().Sort(0);
    EXPECT_EQ(column.Texts(), (std::vector<std::string>{"2", "2.5", "3"})) << "the key of the last text set";

    // As texts these would sort to 10, 100, 9; the order 9, 10, 100 can only come from keys made
    // anew as numbers.
    OneColumnModel late(kSortText, {"10", "9", "100"});
    late.Model().SetSortType(0, kSortNumber);
    late.Model().Sort(0);
    EXPECT_EQ(late.Texts(), (std::vector<std::string>{"9", "10", "100"}))
        << "a new sort type rekeys the cells";
    late.Model().SetColumnCount(2);
    late.Model().Sort(0);
    EXPECT_EQ(late.Texts(), (std::vector<std::string>{"10", "100", "9"}))
        << "new columns reset the sort types";

    // Once a column is sorted, a text set or a row inserted gets its key at once.
    OneColumnModel sorted(kSortNumber, {"3", "1"});
    sorted.Model().Sort(0);
    // The first sort left 1, 3. This turns the "1" into "4" and the next line appends "2", so the
    // rows stand as 4, 3, 2; with the old key of 1 the "4" would stay on top.
    sorted.Model().SetText(0, 0, "4");
    sorted.Model().InsertRow(2, "2");
    sorted.Model().Sort(0);
    EXPECT_EQ(sorted.Texts(), (std::vector<std::string>{"2", "3", "4"}));
}

TEST(ModelSortKeys, PersistentIndexesFollowTheirRows) {
    OneColumnModel column(kSortText, {"c", "a", "b"});
    // A plain QModelIndex would go on saying row 2. The persistent one moves to row 1 only if the
    // model tells Qt where each row went during the sort.
    const QPersistentModelIndex onB = column.Model().index(2, 0);
    column.Model().Sort(0);
    EXPECT_EQ(onB.row(), 1);
    EXPECT_EQ(onB.data().toString(), QStringLiteral("b"));
}

TEST(ModelTotals, ComeFromTheStoredTermsOfTheLastTextsSet) {
    OneColumnModel column(kSortText, {"2.50 EUR", "", "1.25 EUR"});
    // 2.50 and 1.25 make 3.75; the empty cell adds nothing, and the unit comes from the texts
    // because none is passed.
    EXPECT_EQ(column.Model().Total(0, kTotalSum, ""), "3.75 EUR");
    // The literal is split because c is a hex digit and would otherwise be read as part of the
    // escape \xFC.
    column.Model().SetText(0, 0,
                           "1 St\xFC"
                           "ck");
    EXPECT_EQ(column.Model().Total(0, kTotalSum, ""), "2.25 St\xFC"
                                                      "ck");
    // 2.25 over three rows is 0.75, so the empty cell counts in the divisor. The unit passed in
    // takes the place of the one in the texts.
    EXPECT_EQ(column.Model().Total(0, kTotalAverage, "Euro"), "\xD8 0.75 Euro");
    EXPECT_EQ(column.Model().Total(0, kTotalCount, ""), "3 ");
    EXPECT_EQ(column.Model().Total(4, kTotalSum, ""), "0 ") << "a missing column adds empty cells";
    EXPECT_FALSE(column.Model().Total(0, 7, "").has_value());
}

// Every texts table of the text totals gives the same total from the stored terms.
TEST(ModelTotals, AgreeWithTheTotalsOfTheTexts) {
    // The columns cover mixed and missing units, spaces around a number, a third decimal place and
    // a column without rows.
    const std::vector<std::vector<std::string>> columns{
        {"3", "4", ""}, {"0.10", "0.20", "0.30"}, {"-1.005", "2"}, {"12 EUR", "3"}, {" 5", "5 "}, {}};
    for (const auto& texts : columns) {
        OneColumnModel column(kSortNumber, texts);
        for (const int kind : {kTotalSum, kTotalAverage, kTotalCount})
            EXPECT_EQ(column.Model().Total(0, kind, ""), FormatTotal(texts, kind, ""))
                << ::testing::PrintToString(texts) << " kind " << kind;
    }
}

// Qt's own checker watches every signal and answer of the model while rows and columns change.
TEST(ModelContract, HoldsThroughRowsColumnsSortingAndImages) {
    ReportListModel model;
    // Fatal ends the run at the first breach, so the calls below are checks even where no
    // expectation follows them. Declared after the model, the tester is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // With no column yet, the insertion has to make one to hold the text.
    model.InsertRow(0, "ohne Spalten");
    EXPECT_EQ(model.columnCount(), 1);
    model.SetColumnCount(3);
    model.SetColumnTitle(1, QStringLiteral("Wert"));
    model.SetColumnAlign(1, ColumnAlign::Right);
    model.InsertRow(0, "b");
    model.InsertRow(1, "a");
    // The rows are now "b", "a", "ohne Spalten", so the "x" belongs to "a" and must come to the
    // top with it when sorted.
    model.SetText(1, 2, "x");
    EXPECT_FALSE(model.SetText(5, 0, "y"));
    model.Sort(0);
    EXPECT_EQ(model.Text(0, 0), "a");
    EXPECT_EQ(model.Text(0, 2), "x") << "the cells travel with their row";
    model.SetColumnCount(1);
    // Reading a column that is gone gives an empty text.
    EXPECT_EQ(model.Text(0, 2), "");
    model.RemoveRow(1);
    model.RemoveAllRows();
    EXPECT_EQ(model.rowCount(), 0);
}

// Appended rows reach the views in one insertion at the end, with what was set on them meanwhile;
// another change of the rows announces them first.
TEST(ModelContract, HoldsWhileRowsAreAppendedInOneGo) {
    ReportListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetColumnCount(2);
    model.InsertRow(0, "da");
    std::vector<std::pair<int, int>> inserted;
    // Connected after "da" went in, so the list holds only the insertions that follow.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });

    model.BeginAppending();
    for (const char* text : {"b", "c", "d"}) {
        // The position comes from RowCount(), which counts rows not yet announced. rowCount()
        // stays at 1 here and would name a place before the end from the second round on.
        model.InsertRow(model.RowCount(), text);
        model.SetText(model.RowCount() - 1, 1, std::string(text) + "1");
        model.SetImage(model.RowCount() - 1, 0);
    }
    EXPECT_EQ(model.rowCount(), 1) << "the views still know one row";
    EXPECT_EQ(model.RowCount(), 4);
    EXPECT_EQ(model.Text(2, 1), "c1");
    // The result is the number of rows the views knew before the call, which is also the first row
    // announced.
    EXPECT_EQ(model.EndAppending(), 1);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(model.data(model.index(3, 1)).toString(), QStringLiteral("d1"));

    inserted.clear();
    model.BeginAppending();
    model.InsertRow(model.RowCount(), "e");
    // By now the views know five rows with "e" at 4; a row put in front first would shift the
    // place that "e" is announced at.
    model.InsertRow(0, "a"); // not at the end: "e" is announced first
    EXPECT_EQ(inserted, (std::vector<std::pair<int, int>>{{4, 4}, {0, 0}}));
    model.InsertRow(model.RowCount(), "f");
    EXPECT_EQ(model.rowCount(), 7) << "after the announcement rows come one at a time";
    // Takes out "da", which "a" had pushed to row 1; six rows remain, with "f" at 5.
    model.RemoveRow(1);
    EXPECT_EQ(model.EndAppending(), 6) << "nothing left to announce";
    EXPECT_EQ(model.Text(5, 0), "f");
}

} // namespace
} // namespace vitrino
