/*
 * Runs three leading-number readers over one shared case table and checks the two-decimal
 * formatter against literal strings.
 */
#include "text/NumberText.h"
#include "NumberCases.h"

#include <gtest/gtest.h>

#include <limits>

namespace vitrino {
namespace {

class LeadingNumbers : public ::testing::TestWithParam<test::NumberCase> {};

TEST_P(LeadingNumbers, EachReaderGivesItsResult) {
    const test::NumberCase& c = GetParam();
    EXPECT_EQ(LeadingIntClamped(c.text), c.clamped);
    EXPECT_EQ(LeadingIntOrZero(c.text), c.orZero);
    EXPECT_DOUBLE_EQ(LeadingDoubleOrZero(c.text), c.floating);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumbers, ::testing::ValuesIn(test::kNumberCases));

TEST(LeadingNumbers, AnAmountTooLargeForADoubleReadsAsZero) {
    // 1e999 lies beyond the largest double, about 1.8e308, and is read as 0, while a spelled-out
    // "inf" is taken as infinity.
    EXPECT_EQ(LeadingDoubleOrZero("1e999 EUR"), 0);
    EXPECT_EQ(LeadingDoubleOrZero("inf"), std::numeric_limits<double>::infinity());
}

TEST(FormatTwoDecimals, RoundsToCentsWithADecimalPoint) {
    EXPECT_EQ(FormatTwoDecimals(2.333), "2.33");
    EXPECT_EQ(FormatTwoDecimals(-0.5), "-0.50");
    EXPECT_EQ(FormatTwoDecimals(1234567.0), "1234567.00");
}

} // namespace
} // namespace vitrino
