/*
 * Checks how dates and times are read from typed text, shown, packed into one integer and
 * compared. The parameterised tests run tables of texts with the expected result and text form,
 * while the single tests cover direct setting. A refused input has to leave the object as it was,
 * so several checks read the value again after a failed call.
 */
#include "store/CDatum.h"
#include "store/CUhrzeit.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    int result;
    const char* shown; // text form after a successful parse
};

class CDatumParse : public ::testing::TestWithParam<ParseCase> {
protected:
    // Supplies the year when the text has none: "12.3" becomes 12.03.2026. Without a fixed date
    // that case would depend on the day of the run.
    vitrino::test::FixedClock m_clock{{15, 12, 2026}};
};

TEST_P(CDatumParse, ReadsDayMonthAndYear) {
    CDatum date;
    EXPECT_EQ(date.Parse(GetParam().text), GetParam().result);
    if (GetParam().result)
        EXPECT_EQ(date.GetText(), GetParam().shown);
    else
        EXPECT_TRUE(date.IsEmpty()) << "a refused text changes nothing";
}

// Two-digit years split between 20 and 21: "1.1.20" is 2020, "1.1.21" is 1921. Commas and repeated
// points separate like a single point, and text after a complete date is ignored. A day alone
// ("17") is refused.
INSTANTIATE_TEST_SUITE_P(Texts, CDatumParse,
                         ::testing::Values(ParseCase{"31.2.03", 1, "28.02.2003"}, ParseCase{"29,2,04", 1, "29.02.2004"},
                                           ParseCase{"29.2.1900", 1, "29.02.1900"}, // every fourth year leaps
                                           ParseCase{"5.13", 0, ""}, ParseCase{"12.3", 1, "12.03.2026"},
                                           ParseCase{"1.1.21", 1, "01.01.1921"}, ParseCase{"1.1.20", 1, "01.01.2020"},
                                           ParseCase{"1.1.2101", 0, ""}, ParseCase{"17", 0, ""},
                                           ParseCase{"3..4..1999", 1, "03.04.1999"}, ParseCase{"", 0, ""},
                                           ParseCase{"01.02.1999 and more", 1, "01.02.1999"}));

TEST(CDatum, PacksYearMonthDayAndUnpacksOnlyValidDates) {
    CDatum date;
    ASSERT_TRUE(date.Set(7, 5, 2003));
    // The year is shifted by 16 bits and the month by 8: 2003 * 65536 + 5 * 256 + 7 = 131269895.
    // No date packs to 0, which is why unpacking 0 empties the value while other impossible
    // numbers are refused.
    EXPECT_EQ(date.Pack(), 131'269'895);

    CDatum unpacked;
    unpacked.Unpack(131'269'895);
    EXPECT_EQ(unpacked.GetText(), "07.05.2003");
    unpacked.Unpack(2003 * 65536 + 13 * 256 + 7); // month 13: refused, value kept
    EXPECT_EQ(unpacked.GetText(), "07.05.2003");
    unpacked.Unpack(-1);
    EXPECT_EQ(unpacked.GetText(), "07.05.2003");
    unpacked.Unpack(0);
    EXPECT_TRUE(unpacked.IsEmpty());
    EXPECT_EQ(unpacked.Pack(), 0);
}

TEST(CDatum, ShowsADayBeyondTheMonthAsItsLastDayAndComparesSo) {
    CDatum april31;
    // Set accepts day 31 for April. The cut to the 30th shows in the text and in both comparisons.
    ASSERT_TRUE(april31.Set(31, 4, 2003));
    EXPECT_EQ(april31.GetText(), "30.04.2003");
    CDatum april30;
    ASSERT_TRUE(april30.Set(30, 4, 2003));
    EXPECT_EQ(april31, april30);
    EXPECT_FALSE(april30 < april31);
}

TEST(CDatum, OrdersByYearThenMonthThenDayAndNeverPutsNoDateFirst) {
    CDatum a, b, none;
    // The later day and the earlier month of a must not outweigh its later year.
    a.Set(20, 3, 2004);
    b.Set(1, 5, 2003);
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
    a.Set(1, 5, 2003);
    b.Set(2, 5, 2003);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(none < a);
}

struct TimeCase {
    const char* text;
    int result;
    const char* shown;
};

class CUhrzeitParse : public ::testing::TestWithParam<TimeCase> {};

TEST_P(CUhrzeitParse, ReadsHoursAndMinutes) {
    CUhrzeit time;
    EXPECT_EQ(time.Parse(GetParam().text), GetParam().result);
    EXPECT_EQ(time.GetText(), GetParam().shown);
}

// Refused texts show "" because the object starts without a time. The empty text also shows "" but
// succeeds, since it means no time. 4294967296 is 2 to the power of 32 and would wrap to hour 0 in
// 32 bits, passing as midnight.
INSTANTIATE_TEST_SUITE_P(Texts, CUhrzeitParse,
                         ::testing::Values(TimeCase{"7", 1, "07:00 Uhr"}, TimeCase{":30", 1, "00:00 Uhr"},
                                           TimeCase{"24", 0, ""}, TimeCase{"13:45", 1, "13:45 Uhr"},
                                           TimeCase{"13:60", 0, ""}, TimeCase{"13:", 1, "13:00 Uhr"},
                                           TimeCase{"", 1, ""}, TimeCase{" 9: 05", 1, "09:05 Uhr"},
                                           // an hour beyond the int range stays beyond 23
                                           TimeCase{"4294967296:00", 0, ""}));

TEST(CUhrzeit, AcceptsNoTimeOnlyWithMinuteZero) {
    CUhrzeit time;
    ASSERT_TRUE(time.Set(9, 5));
    // Hour -1 stands for no time. The refused call must keep 09:05.
    EXPECT_FALSE(time.Set(-1, 5));
    EXPECT_EQ(time.GetText(), "09:05 Uhr");
    EXPECT_TRUE(time.Set(-1, 0));
    EXPECT_TRUE(time.IsEmpty());
}

} // namespace
