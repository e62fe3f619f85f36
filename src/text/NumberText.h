#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// Numbers at the front of a text, read like the C library's atoi and atof but never through the
// process locale (Qt sets it from the environment, and a German LC_NUMERIC would read "12.50" as
// 12): blanks (space, \t to \r) skipped, an optional sign, then decimal digits up to the first
// other character; 0 without any. Leading zeros do not make a number octal, "0x" is no prefix.
//
// The two int readers agree on plain numbers and part on the rest; every caller keeps the results
// it has always had:
//
//   text               LeadingIntClamped   LeadingIntOrZero
//   "99999999999"      2147483647          0
//   "-99999999999"     -2147483648         0
//   "+-5"  "--5"       0      0            -5     5

// For the files (settings, package files, the data version) and the store's dates and times: a
// number too large for an int becomes the nearest int. It stays too large for every range check
// behind it and never turns into 0, which in a package means "no parent".
int LeadingIntClamped(std::string_view text);

// For the cells the report lists sort by and the numbers in markup tags: a number beyond the int
// range is no number (0, so "<tab99999999999>" sets no tab stop), and after the sign one more "-"
// may come, which turns the sign over.
int LeadingIntOrZero(std::string_view text);
// The same with a "." and fraction and an exponent (and, as std::from_chars reads them, "inf" and
// "nan"): amounts in list cells.
double LeadingDoubleOrZero(std::string_view text);

// "%.2f" without the locale's decimal comma.
std::string FormatTwoDecimals(double value);

} // namespace vitrino
