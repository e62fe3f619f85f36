// The Qt-free rules behind the report list: sorting, column fitting, totals, totals cells, marks.

#include "controls/ColumnFitting.h"
#include "controls/ListSort.h"
#include "controls/TotalText.h"
#include "controls/TotalsCellSpans.h"
#include "model/CellMarks.h"
#include "support/TestSupport.h"
#include "text/CaseFold.h"

#include <gtest/gtest.h>

#include <vector>

namespace vitrino {
namespace {

// Both texts are upper-cased before the comparison, so a case says nothing about how a lower-case
// text compares on its own.
struct SortCase {
    const char* a;
    const char* b;
    int type;
    int sign; // −1: a first, 0: equal, 1: b first
};

// The test framework finds this printer by argument-dependent lookup, so it has to stay in the
// namespace of the case type. Without it a failing case is named by its raw bytes.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << '"' << c.a << "\" vs \"" << c.b << "\" type " << c.type;
}

class ListSortOrder : public ::testing::TestWithParam<SortCase> {
protected:
    // Pins today to 15 December 2026, so that a date without a year has a fixed one: "5.6." equals
    // "5.6.2026" in any year the test runs.
    test::FixedClock m_clock{{15, 12, 2026}};
};

TEST_P(ListSortOrder, ComparesByTheColumnsSortType) {
    const SortCase& c = GetParam();
    const int result = CompareListTexts(UpperCase(c.a), UpperCase(c.b), c.type);
    // A comparison may return any positive or negative number, so the result is reduced to −1, 0
    // or 1 before it is checked.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b << " type " << c.type;
}

INSTANTIATE_TEST_SUITE_P(
    Types, ListSortOrder,
    ::testing::Values(
        SortCase{"9", "10", kSortNumber, -1}, SortCase{"10", "9", kSortText, -1},
        SortCase{"abc", "ABC", kSortText, 0}, SortCase{"\xE4pfel", "\xC4PFEL", kSortText, 0},
        SortCase{"2.50 EUR", "12.00 EUR", kSortNumber, -1},
        SortCase{"2.50 EUR", "12.00 EUR", kSortNumberDescending, 1},
        SortCase{"1.2.2003", "31.12.2002", kSortDate, 1}, SortCase{"1.2.03", "1.2.1999", kSortDate, 1},
        SortCase{"1.2.21", "1.2.2003", kSortDate, -1}, SortCase{"5.6.", "5.6.2026", kSortDate, 0},
        SortCase{"31.2.2004", "29.2.2004", kSortDate, 0}, SortCase{"31.2.2003", "28.2.2003", kSortDate, 0},
        SortCase{"", "1.1.2000", kSortDate, 1}, SortCase{"32.1.2000", "1.1.2000", kSortDate, 1},
        SortCase{"1.1.2101", "1.1.2000", kSortDate, 1}, SortCase{"", "", kSortDate, 0},
        SortCase{"3,4,2000", "2.4.2000", kSortDate, 1}, SortCase{"9:30", "10:05", kSortTime, -1},
        SortCase{"", "0:00", kSortTime, -1}, SortCase{"11", "10:59", kSortTime, 1},
        SortCase{"24.12.1990", "1.3.2020", kSortBirthday, 1},
        SortCase{"2 von 3 (66 %)", "66 von 100 (66 %)", kSortRatio, 1},
        SortCase{"9 von 10 (90 %)", "10 von 100 (10 %)", kSortRatio, 1},
        SortCase{"400 von 400 (100 %)", "399 von 400 (99 %)", kSortRatio, 1},
        SortCase{"0 von 0", "0 von 5 (0 %)", kSortRatio, -1}, SortCase{"", "0 von 0", kSortRatio, 0},
        SortCase{"b", "a", 7, 0}));

// A stretch of −1 spreads the width over the columns in proportion; another value is the index of
// the column that takes up the difference. An empty expectation means that no widths can be given.
struct FitCase {
    std::vector<int> nominal;
    int available;
    int stretch;
    std::vector<int> expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.nominal) << " in " << c.available << " stretch " << c.stretch;
}

class ColumnFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ColumnFit, SharesTheWidthOfTheList) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitColumnWidths(c.nominal, c.available, c.stretch), c.expected);
}

// In proportion, 10 of 60 in a width of 100 gives 16, and the fractions are dropped, so 16 + 33 +
// 50 leaves one pixel over. A stretched column gets the width minus the other columns minus 2: 400
// − 100 − 2 = 298. That applies once the width exceeds the nominal sum, so at 201 the column even
// shrinks from 50 to 49, while at 200 the nominal widths stay.
INSTANTIATE_TEST_SUITE_P(Widths, ColumnFit,
                         ::testing::Values(FitCase{{100, 50, 50}, 400, -1, {200, 100, 100}},
                                           FitCase{{100, 50, 50}, 400, 0, {298, 50, 50}},
                                           FitCase{{100, 50, 50}, 150, -1, {100, 50, 50}},
                                           FitCase{{100, 50, 50}, 200, 1, {100, 50, 50}},
                                           FitCase{{100, 50, 50}, 201, 1, {100, 49, 50}},
                                           FitCase{{10, 20, 30}, 100, -1, {16, 33, 50}},
                                           FitCase{{0, 0}, 400, -1, {}}, FitCase{{}, 400, -1, {}},
                                           FitCase{{100}, 0, -1, {}}));

struct TotalCase {
    std::vector<std::string> cells;
    int kind;
    const char* unit;
    const char* expected; // Windows-1252
};

void PrintTo(const TotalCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.cells) << " kind " << c.kind << " unit \"" << c.unit << '"';
}

class Totals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(Totals, FormatTheColumnTotal) {
    const TotalCase& c = GetParam();
    EXPECT_EQ(FormatTotal(c.cells, c.kind, c.unit).value_or("<none>"), c.expected);
}

// The average divides by all rows, the empty one too: 7 / 3 shows as 2, and no rows give 0. With
// no unit passed in, the one found in the cells is used; a given unit replaces it. The blank
// before the unit stays even when there is none. Decimals appear when the cells have them. The
// literals are split after \xFC because the following "c" is a hex digit and would be read as part
// of the escape.
INSTANTIATE_TEST_SUITE_P(Kinds, Totals,
                         ::testing::Values(TotalCase{{"3", "4", ""}, kTotalAverage, "", "\xD8 2 "},
                                           TotalCase{{"3", "4", ""}, kTotalSum, "", "7 "},
                                           TotalCase{{"2.50 EUR", "", "1.25 EUR"}, kTotalSum, "", "3.75 EUR"},
                                           TotalCase{{"0.10", "0.20", "0.30"}, kTotalSum, "", "0.60 "},
                                           TotalCase{{"-1.005", "2"}, kTotalSum, "", "1.00 "},
                                           TotalCase{{"12 St\xFC"
                                                      "ck",
                                                      "3 St\xFC"
                                                      "ck"},
                                                     kTotalSum,
                                                     "",
                                                     "15 St\xFC"
                                                     "ck"},
                                           TotalCase{{"12 EUR", "3"}, kTotalSum, "Euro", "15 Euro"},
                                           TotalCase{{" 5", "5 "}, kTotalSum, "", "10 "},
                                           TotalCase{{"a", "b", ""}, kTotalCount, "Serien", "3 Serien"},
                                           TotalCase{{}, kTotalAverage, "", "\xD8 0 "},
                                           TotalCase{{"1"}, 7, "", "<none>"}));

// Hundredths such as 1.01 have no exact binary value, so the results are compared with the
// tolerance of a few last places.
TEST(TotalRounding, RoundsHalfAwayFromZeroOnTheThirdDecimal) {
    EXPECT_DOUBLE_EQ(RoundTotalToCents(1.006), 1.01);
    EXPECT_DOUBLE_EQ(RoundTotalToCents(-1.006), -1.01);
    EXPECT_DOUBLE_EQ(RoundTotalToCents(2.004), 2.0);
}

// The padding of 6 is taken off both sides: the first column runs from 0 to 100 and its cell from
// 6 to 94. Later columns begin one pixel after the previous edge, so the second cell starts at 100
// + 1 + 6 = 107.
TEST(TotalsCellSpans, FollowTheColumnsAndTheirScrolling) {
    const std::vector<int> widths{100, 50, 80};
    const auto spans = ComputeTotalsCellSpans(widths, 0, 200, 0, 6);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].left, 6);
    EXPECT_EQ(spans[0].right, 94);
    EXPECT_EQ(spans[1].left, 107);
    EXPECT_EQ(spans[1].right, 144);
    EXPECT_EQ(spans[2].left, 157);

    // Scrolled by 120, the first cell would end at 94 − 120 = −26 and is left out. The second
    // still reaches from −13 to 24 and stays. As positions in the result no longer match the
    // columns, the index tells which column a span belongs to.
    const auto scrolled = ComputeTotalsCellSpans(widths, 0, 100, 120, 6);
    ASSERT_EQ(scrolled.size(), 2u) << "the first cell lies left of the bar";
    EXPECT_EQ(scrolled[0].index, 1);
    EXPECT_EQ(scrolled[1].left, 151 - 120 + 6);
}

struct MarkCase {
    const char* text;
    bool firstColumn;
    CellMark mark;
    const char* shown;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << '"' << c.text << '"' << (c.firstColumn ? " first" : "");
}

class CellMarkPrefix : public ::testing::TestWithParam<MarkCase> {};

TEST_P(CellMarkPrefix, IsRecognisedAndRemoved) {
    const MarkedCell cell = ParseCellMark(GetParam().text, GetParam().firstColumn);
    EXPECT_EQ(cell.mark, GetParam().mark);
    EXPECT_EQ(cell.text, GetParam().shown);
}

// The group mark counts in the first column and is ordinary text elsewhere, where it stays in the
// shown text. The case of the letters does not matter. A mark without its closing bracket is left
// as it stands.
INSTANTIATE_TEST_SUITE_P(Prefixes, CellMarkPrefix,
                         ::testing::Values(MarkCase{"<group>2001 Nr.3", true, CellMark::Group, "2001 Nr.3"},
                                           MarkCase{"<GROUP>x", true, CellMark::Group, "x"},
                                           MarkCase{"<group>x", false, CellMark::Plain, "<group>x"},
                                           MarkCase{"<green>1x doppelt", false, CellMark::Green,
                                                    "1x doppelt"},
                                           MarkCase{"<Red>X", true, CellMark::Red, "X"},
                                           MarkCase{"<red", false, CellMark::Plain, "<red"},
                                           MarkCase{"", true, CellMark::Plain, ""}));

} // namespace
} // namespace vitrino
