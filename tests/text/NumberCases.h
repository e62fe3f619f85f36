/*
 * A shared table of texts with the value each of three number readers must return, so that tests
 * running under different locales can hold them to the same answers. The readers take the number
 * at the start of a text and ignore what follows; they part ways on overflow, doubled signs,
 * fractions and exponents.
 */
#pragma once

#include <array>
#include <ostream>

namespace vitrino::test {

// One text and what each number reader makes of it.
struct NumberCase {
    const char* text;
    int clamped;     // LeadingIntClamped
    int orZero;      // LeadingIntOrZero
    double floating; // LeadingDoubleOrZero
};

inline void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

constexpr int kMax = 2147483647;
// Written as a difference because 2147483648 does not fit an int, so its negation would have a
// wider type.
constexpr int kMin = -2147483647 - 1;

// Beyond the int range the columns differ: "2147483648" gives kMax, 0 and the exact double. "+-5"
// is 0 for the clamping reader but -5 for the others. "0x10" stops at the x, and "12,50" at the
// comma. The literal with \xA0 is split so that the escape does not take in the digits 12.
inline constexpr std::array kNumberCases = {
    NumberCase{"", 0, 0, 0},
    NumberCase{"abc", 0, 0, 0},
    NumberCase{"x1", 0, 0, 0},
    NumberCase{"200", 200, 200, 200},
    NumberCase{" 12", 12, 12, 12},
    NumberCase{"  42abc", 42, 42, 42},
    NumberCase{"  -42abc", -42, -42, -42},
    NumberCase{"\t\n\v\f\r12", 12, 12, 12},
    NumberCase{"\xA0"
               "12",
               0, 0, 0}, // a no-break space is no blank
    NumberCase{"+5", 5, 5, 5},
    NumberCase{"+7", 7, 7, 7},
    NumberCase{"-1", -1, -1, -1},
    NumberCase{"-5", -5, -5, -5},
    NumberCase{"- 5", 0, 0, 0},
    NumberCase{"+-5", 0, -5, -5},
    NumberCase{"--5", 0, 5, 5},
    NumberCase{"-+5", 0, 0, 0},
    NumberCase{"++5", 0, 0, 0},
    NumberCase{"12abc", 12, 12, 12},
    NumberCase{"007", 7, 7, 7},
    NumberCase{"0x10", 0, 0, 0},
    NumberCase{" 12.50 EUR", 12, 12, 12.5},
    NumberCase{"12,50", 12, 12, 12},
    NumberCase{"1e3", 1, 1, 1000},
    NumberCase{"2147483647", kMax, kMax, 2147483647.0},
    NumberCase{"2147483648", kMax, 0, 2147483648.0},
    NumberCase{"-2147483648", kMin, 0, -2147483648.0},
    NumberCase{"+-2147483648", 0, kMin, -2147483648.0},
    NumberCase{"--2147483648", 0, 0, 2147483648.0},
    NumberCase{"99999999999", kMax, 0, 99999999999.0},
    NumberCase{"-99999999999", kMin, 0, -99999999999.0},
    NumberCase{"99999999999999999999999", kMax, 0, 1e23},
};

} // namespace vitrino::test
