#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// The C library's atoi and atof, but independent of the process locale (Qt sets it from the
// environment, and a German LC_NUMERIC would turn "12.50" into 12): leading blanks, an optional
// sign, then as many digits (and for the double a "." and fraction) as there are; 0 without any.
int ParseLeadingInt(std::string_view text);
double ParseLeadingDouble(std::string_view text);

// "%.2f" without the locale's decimal comma.
std::string FormatTwoDecimals(double value);

// Upper case of a Windows-1252 text: a-z and the accented lower-case letters of the code page.
std::string UpperCp1252(std::string_view text);

// Comparisons of tags and prefixes, ignoring the case of A-Z.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

} // namespace vitrino
