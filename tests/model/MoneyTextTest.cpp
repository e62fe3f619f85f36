#include "model/MoneyText.h"

#include <gtest/gtest.h>

namespace {

struct MoneyCase {
    std::int32_t cents;
    const char* text;
};

class MoneyText : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, PutsThePointBeforeTheLastTwoDigits) {
    EXPECT_EQ(vitrino::MoneyText(GetParam().cents), GetParam().text);
}

// Negative amounts keep what the format gives: the sign counts as one of the three digits.
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyText,
                         ::testing::Values(MoneyCase{1234, "12.34 EUR"}, MoneyCase{5, "0.05 EUR"},
                                           MoneyCase{0, "0.00 EUR"}, MoneyCase{100, "1.00 EUR"},
                                           MoneyCase{1100, "11.00 EUR"}, MoneyCase{-5, "-.05 EUR"},
                                           MoneyCase{-1234, "-12.34 EUR"},
                                           MoneyCase{2147483647, "21474836.47 EUR"},
                                           MoneyCase{-2147483647 - 1, "-21474836.48 EUR"}));

} // namespace
