#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vitrino {

// A value in euro cents as shown everywhere: "%03d " with a "." before its last three characters,
// then "EUR" (1234 gives "12.34 EUR", 5 gives "0.05 EUR").
std::string MoneyText(std::int32_t cents);
// The same without its unit ("12.34 "), written into buffer, for a search through many values.
using MoneyBuffer = char[16];
std::string_view MoneyFigure(std::int32_t cents, MoneyBuffer& buffer);

// What the collector typed into a value field, in cents. The first "." (else the first ",")
// separates euros from cents, and only the two characters after it count: "12,5" is 1250, "12." is
// 1200, "1.234,56" is 123. A separator in front gives the cents as written (".5" is 5). Each
// number is read like atoi, so "12.50 EUR" as shown reads back as 1250 and text without digits
// as 0. Only the first 98 characters are read; amounts beyond the 32-bit range are clamped.
std::int32_t MoneyFromText(std::string_view text);

} // namespace vitrino
