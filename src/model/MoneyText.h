#pragma once

#include <cstdint>
#include <string>

namespace vitrino {

// A value in euro cents as shown everywhere: "%03d " with a "." before its last three characters,
// then "EUR" (1234 gives "12.34 EUR", 5 gives "0.05 EUR").
std::string MoneyText(std::int32_t cents);

} // namespace vitrino
