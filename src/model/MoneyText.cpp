#include "MoneyText.h"

#include "text/NumberText.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace vitrino {

std::string MoneyText(std::int32_t cents) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d ", static_cast<int>(cents));
    std::string text = digits;
    text.insert(text.size() - 3, 1, '.');
    return text + "EUR";
}

std::int32_t MoneyFromText(std::string_view text) {
    constexpr std::size_t kReadLength = 98; // the field's buffer held 99 bytes with the zero
    text = text.substr(0, kReadLength);
    std::size_t separator = text.find('.');
    if (separator == std::string_view::npos)
        separator = text.find(',');

    std::int64_t value = 0;
    if (separator == std::string_view::npos) {
        value = 100 * std::int64_t{LeadingIntClamped(text)};
    } else if (separator == 0) {
        value = LeadingIntClamped(text.substr(1));
    } else {
        const std::string_view rest = text.substr(separator + 1);
        const int cents =
            rest.size() >= 2 ? LeadingIntClamped(rest.substr(0, 2)) : 10 * LeadingIntClamped(rest);
        value = 100 * std::int64_t{LeadingIntClamped(text.substr(0, separator))} + cents;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace vitrino
