#include "CaseFold.h"

#include <algorithm>
#include <array>

namespace vitrino {
namespace {

struct CaseTables {
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};
};

constexpr CaseTables MakeCaseTables() {
    CaseTables tables;
    for (int c = 0; c < 256; ++c)
        tables.lower[c] = tables.upper[c] = static_cast<unsigned char>(c);
    const auto pair = [&tables](int capital, int small) {
        tables.lower[capital] = static_cast<unsigned char>(small);
        tables.upper[small] = static_cast<unsigned char>(capital);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) // the multiplication sign is no letter
            pair(c, c + 0x20);
    pair(0x8A, 0x9A); // Š š
    pair(0x8C, 0x9C); // Œ œ
    pair(0x8E, 0x9E); // Ž ž
    pair(0x9F, 0xFF); // Ÿ ÿ
    return tables;
}

constexpr CaseTables kCase = MakeCaseTables();

bool SameIgnoringCase(char x, char y) {
    return FoldCase(x) == FoldCase(y);
}

// What the capitals from 0xC0 to 0xDF sort as: their base letters, the two letters a ligature stands
// for, and "SS" for ß, which has no capital; × is no letter and stays.
constexpr std::string_view kCapitalBases[32] = {
    "A", "A", "A", "A", "A", "A", "AE", "C",    "E", "E", "E", "E", "I", "I", "I",  "I",   // À-Ï
    "D", "N", "O", "O", "O", "O", "O",  "\xD7", "O", "U", "U", "U", "U", "Y", "TH", "SS"}; // Ð-ß

// The letters a capital sorts as when it is no plain one; empty for the others.
std::string_view SortLetters(unsigned char capital) {
    if (capital >= 0xC0 && capital <= 0xDF)
        return kCapitalBases[capital - 0xC0];
    switch (capital) {
    case 0x8A: // Š
        return "S";
    case 0x8C: // Œ
        return "OE";
    case 0x8E: // Ž
        return "Z";
    case 0x9F: // Ÿ
        return "Y";
    default:
        return {};
    }
}

} // namespace

char FoldCase(char c) {
    return static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]);
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]);
    return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameIgnoringCase);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // Iterator form: clang's ranges support rejects libstdc++'s subrange of a string_view here.
    return part.empty() ||
           std::search(text.begin(), text.end(), part.begin(), part.end(), SameIgnoringCase) != text.end();
}

std::string NameSortKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (const char c : name) {
        const unsigned char capital = kCase.upper[static_cast<unsigned char>(c)];
        const std::string_view letters = SortLetters(capital);
        if (letters.empty())
            key += static_cast<char>(capital);
        else
            key += letters;
    }
    return key;
}

bool NameSortsBefore(std::string_view a, std::string_view b) {
    return NameSortKey(a) < NameSortKey(b);
}

} // namespace vitrino
