/*
 * Finds printf-like placeholders in a text and fills them from typed arguments, without calling
 * printf. ForEachPiece cuts the text into literal pieces and placeholders, which ReadPlaceholder
 * parses. PlaceholderKinds and FillPlaceholders both run on that one scan, so the kinds reported
 * for a text are the ones that get filled.
 */
#include "StringFormat.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace vitrino {
namespace {

// A width beyond this is a typo, not a layout.
constexpr std::size_t kMaximumWidth = 255;

// A placeholder as written in a text: "%" [flags "-" "0"] [width] [length "l" or "ll"] conversion.
struct Placeholder {
    // At least 1 in every result of ReadPlaceholder, which is what makes ForEachPiece advance.
    std::size_t size = 1; // bytes it takes in the text
    char kind = '?';      // 'd', 'u', 's'; '%' for "%%"; '?' for one not understood
    bool leftAlign = false;
    bool zeroPad = false;
    std::size_t width = 0;
};

// Reads the placeholder at the start of text, which begins with '%'.
Placeholder ReadPlaceholder(std::string_view text) {
    Placeholder placeholder;
    std::size_t at = 1;
    for (; at < text.size() && (text[at] == '-' || text[at] == '0'); ++at)
        (text[at] == '-' ? placeholder.leftAlign : placeholder.zeroPad) = true;
    // Capping at 256 keeps a long run of digits from overflowing, yet leaves the value above the
    // limit for the check below: "%999d" goes 9, 99, 256.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        placeholder.width =
            std::min(placeholder.width * 10 + static_cast<std::size_t>(text[at] - '0'), kMaximumWidth + 1);
    // At most two "l" are skipped; a third is taken as the conversion and ends up as '?'.
    const std::size_t lengthStart = at;
    while (at < text.size() && text[at] == 'l' && at - lengthStart < 2)
        ++at;
    // The text ended before a conversion letter, as in "50 %", so the rest becomes one piece of
    // kind '?'.
    if (at == text.size()) {
        placeholder.size = at;
        return placeholder;
    }
    placeholder.size = at + 1;
    // Only a bare "%%" stands for a percent sign; "%5%" is not understood.
    const bool plain = at == 1;
    switch (text[at]) {
    case 'd':
    case 'i':
        placeholder.kind = 'd';
        break;
    case 'u':
        placeholder.kind = 'u';
        break;
    case 's':
        placeholder.kind = 's';
        break;
    case '%':
        placeholder.kind = plain ? '%' : '?';
        break;
    default:
        placeholder.kind = '?';
    }
    // Comes after the switch so that it overrides a valid conversion letter.
    if (placeholder.width > kMaximumWidth)
        placeholder.kind = '?';
    return placeholder;
}

// Hands the pieces of text in order to literal(its bytes) or field(placeholder, its bytes).
template <typename Literal, typename Field>
void ForEachPiece(std::string_view text, Literal literal, Field field) {
    while (!text.empty()) {
        const std::size_t percent = text.find('%');
        // May be empty, for instance between two adjoining placeholders. Without a further '%', it
        // is the whole rest.
        literal(text.substr(0, percent));
        if (percent == std::string_view::npos)
            return;
        text.remove_prefix(percent);
        const Placeholder placeholder = ReadPlaceholder(text);
        field(placeholder, text.substr(0, placeholder.size));
        // An unknown placeholder ends at the byte that was not understood: "%.2f" gives the field
        // "%." and then the literal "2f".
        text.remove_prefix(placeholder.size);
    }
}

std::string Digits(const FormatArgument& argument) {
    // The longest 64-bit value takes 20 characters with its sign, so to_chars has room and its
    // error code needs no check.
    char digits[24];
    const auto written = argument.kind == 'd'
                             ? std::to_chars(std::begin(digits), std::end(digits), argument.number)
                             : std::to_chars(std::begin(digits), std::end(digits), argument.unsignedNumber);
    return std::string(digits, written.ptr);
}

std::string Rendered(const Placeholder& placeholder, const FormatArgument& argument) {
    std::string value = argument.kind == 's' ? std::string(argument.text) : Digits(argument);
    // The width is a minimum, so longer values are not cut.
    if (value.size() >= placeholder.width)
        return value;
    const std::size_t padding = placeholder.width - value.size();
    // Tested before the zero flag, so "-" wins over "0" as in printf.
    if (placeholder.leftAlign)
        return value + std::string(padding, ' ');
    if (placeholder.zeroPad && argument.kind != 's') {
        // The zeros go between the sign and the digits.
        const std::size_t sign = value.starts_with('-') ? 1 : 0;
        // For -7 and "%05d" the padding is 3 and goes in after the sign, giving "-0007".
        return value.insert(sign, padding, '0');
    }
    return std::string(padding, ' ') + value;
}

} // namespace

std::string PlaceholderKinds(std::string_view text) {
    std::string kinds;
    ForEachPiece(
        text, [](std::string_view) {},
        [&](const Placeholder& placeholder, std::string_view) {
            // Unknown placeholders are kept as '?', so they show up when the result is compared
            // with a list of expected kinds.
            if (placeholder.kind != '%')
                kinds += placeholder.kind;
        });
    return kinds;
}

std::string FillPlaceholders(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t next = 0;
    ForEachPiece(
        text, [&](std::string_view literal) { filled += literal; },
        [&](const Placeholder& placeholder, std::string_view written) {
            if (placeholder.kind == '%') {
                filled += '%';
                return;
            }
            const FormatArgument* argument = next < arguments.size() ? &arguments[next] : nullptr;
            // Moves on even if the argument is missing or does not fit, so later placeholders keep
            // their own: "%d %s" with the texts "a" and "b" gives "%d b".
            ++next;
            if (argument && argument->kind == placeholder.kind)
                filled += Rendered(placeholder, *argument);
            else
                filled += written;
        });
    return filled;
}

} // namespace vitrino
