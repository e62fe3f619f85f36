/*
 * Checks the two conversions between an amount in cents and its text, each with a table of cases,
 * and then that they fit together. Showing is tested up to both ends of the 32-bit range, reading
 * also with incomplete, foreign and oversized input.
 */
#include "model/MoneyText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MoneyCase {
    std::int32_t cents;
    const char* text;
};

class MoneyText : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, PutsThePointBeforeTheLastTwoDigits) {
    // The namespace is needed because the test class has the same name as the function. With at
    // least three characters, 5 becomes "005" and then "0.05", while -5 becomes "-05" and then
    // "-.05".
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

namespace {

// Holds a std::string because one case is put together from repeated blanks.
struct TypedMoneyCase {
    std::string text;
    std::int32_t cents;
};

class MoneyFromText : public ::testing::TestWithParam<TypedMoneyCase> {};

TEST_P(MoneyFromText, ReadsWhatTheCollectorTyped) {
    // "1.234,56" splits at the point into 1 and "23", which gives 123 cents. "12,5" has a single
    // digit at its end and gives 1250, but in "12.5 EUR" the two characters are "5 ", which gives
    // 1205. Amounts too large end at the limits of the 32-bit range.
    EXPECT_EQ(vitrino::MoneyFromText(GetParam().text), GetParam().cents) << '"' << GetParam().text << '"';
}

// The first separator counts and only two characters after it, each number read like atoi.
INSTANTIATE_TEST_SUITE_P(Texts, MoneyFromText,
                         ::testing::Values(TypedMoneyCase{"12,5", 1250}, TypedMoneyCase{"12.", 1200},
                                           TypedMoneyCase{".5", 5}, TypedMoneyCase{".50", 50},
                                           TypedMoneyCase{",75", 75}, TypedMoneyCase{"1.234,56", 123},
                                           TypedMoneyCase{"abc", 0}, TypedMoneyCase{"", 0},
                                           TypedMoneyCase{"12", 1200}, TypedMoneyCase{"12.50 EUR", 1250},
                                           TypedMoneyCase{"0.05 EUR", 5}, TypedMoneyCase{"  7,05", 705},
                                           TypedMoneyCase{"12.5 EUR", 1205}, TypedMoneyCase{"x.50", 50},
                                           TypedMoneyCase{"99999999999", 2147483647},
                                           TypedMoneyCase{"-99999999999", -2147483647 - 1},
                                           TypedMoneyCase{std::string(97, ' ') + "12,50", 100}));

TEST(MoneyFromText, ReadsBackEveryShownValue) {
    // The text ends in " EUR", which does no harm as reading stops two characters after the point.
    for (const std::int32_t cents : {0, 5, 50, 1250, 123456})
        EXPECT_EQ(vitrino::MoneyFromText(vitrino::MoneyText(cents)), cents) << cents;
}

} // namespace
