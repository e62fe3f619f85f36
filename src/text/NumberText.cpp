#include "NumberText.h"

#include <array>
#include <charconv>
#include <limits>
#include <type_traits>

namespace vitrino {
namespace {

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    return text;
}

// Removes a leading "+" or "-"; true for "-".
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// What std::from_chars reads after the sign (it takes a "-" of its own); 0 when that is nothing or
// beyond the range of Number.
template <typename Number> Number LeadingOrZero(std::string_view text) {
    text = SkipBlanks(text);
    const bool negative = TakeSign(text);
    Number value{};
    if constexpr (std::is_floating_point_v<Number>) {
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    } else {
        std::from_chars(text.data(), text.data() + text.size(), value);
        if (negative && value == std::numeric_limits<Number>::min())
            return 0; // "--2147483648": turned over, it is beyond the range
    }
    return negative ? -value : value;
}

} // namespace

int LeadingIntClamped(std::string_view text) {
    text = SkipBlanks(text);
    const bool negative = TakeSign(text);
    constexpr long long kBeyondInt = std::numeric_limits<int>::max() + 1LL;
    long long value = 0;
    // Once the value is beyond the int range, more digits change nothing.
    while (!text.empty() && text.front() >= '0' && text.front() <= '9' && value <= kBeyondInt) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int LeadingIntOrZero(std::string_view text) {
    return LeadingOrZero<int>(text);
}

double LeadingDoubleOrZero(std::string_view text) {
    return LeadingOrZero<double>(text);
}

std::string FormatTwoDecimals(double value) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    return std::string(buffer.data(), result.ptr);
}

} // namespace vitrino
