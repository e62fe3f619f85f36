#include "MoneyText.h"

#include <cstdio>

namespace vitrino {

std::string MoneyText(std::int32_t cents) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d ", static_cast<int>(cents));
    std::string text = digits;
    text.insert(text.size() - 3, 1, '.');
    return text + "EUR";
}

} // namespace vitrino
