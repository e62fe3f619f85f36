/*
 * Reads and writes numbers and compares or capitalises byte strings for text in a single-byte code
 * page. Both number readers go through one template built on std::from_chars, which ignores the
 * locale, and the writer uses its counterpart std::to_chars. Capitals come from a table of 256
 * entries built at compile time, so converting a text is one lookup per byte.
 */
#include "Cp1252Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace vitrino {
namespace {

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    return text;
}

// std::from_chars accepts neither leading blanks nor a plus sign, so both are taken off first and
// the sign is applied at the end.
template <typename Number> Number ParseLeading(std::string_view text) {
    text = SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Stays 0 when no digits follow or the number does not fit the type, because std::from_chars
    // then leaves it untouched.
    Number value{};
    if constexpr (std::is_floating_point_v<Number>)
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    else
        std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -value : value;
}

constexpr std::array<unsigned char, 256> MakeUpperTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = static_cast<unsigned char>(c - 32);
    // Capitals lie 32 below their small letters here, as in 0xE4 to 0xC4. 0xFF is left out because
    // 0xFF - 32 would be 0xDF, the sharp s.
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) // the division sign has no capital
            table[c] = static_cast<unsigned char>(c - 32);
    table[0x9A] = 0x8A; // š
    table[0x9C] = 0x8C; // œ
    table[0x9E] = 0x8E; // ž
    table[0xFF] = 0x9F; // ÿ
    return table;
}

constexpr auto kUpper = MakeUpperTable();

} // namespace

int ParseLeadingInt(std::string_view text) {
    return ParseLeading<int>(text);
}

double ParseLeadingDouble(std::string_view text) {
    return ParseLeading<double>(text);
}

std::string FormatTwoDecimals(double value) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    // std::to_chars writes no terminating zero, so the end of the text comes from the returned
    // pointer.
    return std::string(buffer.data(), result.ptr);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first, since std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string UpperCp1252(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
    return upper;
}

} // namespace vitrino
