/*
 * Converts between a count of euro cents and its text in both directions. Formatting works on
 * characters alone: the number is padded to three digits and a point is set before the last two,
 * so nothing is rounded. Reading takes the parts around the separator as integers and joins them
 * in 64 bits before clamping, since 100 times a large euro amount would overflow 32 bits.
 */
#include "MoneyText.h"

#include "text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace vitrino {

std::string_view MoneyFigure(std::int32_t cents, MoneyBuffer& buffer) {
    // "%03d " with a point before the number's last two characters; the sign counts towards the
    // three, so -5 gives "-.05 ".
    char digits[12];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), cents).ptr;
    const std::size_t sign = cents < 0 ? 1 : 0;
    const auto written = static_cast<std::size_t>(end - digits);
    char padded[12];
    std::size_t length = 0;
    // The sign goes in ahead of the zeros and is then skipped in digits: 5 is padded to 005, while
    // -1234 needs no zeros and gives "-12.34 ".
    if (sign)
        padded[length++] = '-';
    for (std::size_t i = written; i < 3; ++i)
        padded[length++] = '0';
    for (std::size_t i = sign; i < written; ++i)
        padded[length++] = digits[i];
    char* out = std::copy(padded, padded + length - 2, buffer);
    *out++ = '.';
    out = std::copy(padded + length - 2, padded + length, out);
    *out++ = ' ';
    // The view points into buffer and is valid only until the buffer is reused or goes away.
    return {buffer, static_cast<std::size_t>(out - buffer)};
}

std::string MoneyText(std::int32_t cents) {
    MoneyBuffer buffer;
    return std::string(MoneyFigure(cents, buffer)) + "EUR";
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
        // A lone digit counts tens of cents: "12,5" leaves "5", which gives 50.
        const int cents =
            rest.size() >= 2 ? LeadingIntClamped(rest.substr(0, 2)) : 10 * LeadingIntClamped(rest);
        value = 100 * std::int64_t{LeadingIntClamped(text.substr(0, separator))} + cents;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace vitrino
