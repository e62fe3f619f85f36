#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// Case in Windows-1252, from one table of letter pairs: A-Z, the accented letters À-Þ (without ×),
// Š, Œ, Ž and Ÿ with their small letters; ß, µ and every other byte have no other case. Never
// through the C library's tolower, whose results for bytes from 0x80 follow the process locale
// (Qt sets it from the environment).

// The small letter of a capital; other bytes as they are.
char FoldCase(char c);
// Capitals for small letters: the report lists sort their cells by it.
std::string UpperCase(std::string_view text);

// Equal without regard to case, as names, settings keys, sections and markup tags are compared.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

// What names sort by wherever they are sorted for display, in the order German readers expect:
// capitals for small letters, umlauts and the other accented letters as their base letter (Ä as A,
// é as E), ß as SS, Æ and Œ as AE and OE, Þ as TH. Keys compare byte by byte; names with equal keys
// ("Straße", "Strasse") keep the order they had, so sort them stably.
std::string NameSortKey(std::string_view name);
// Whether a comes before b by their name sort keys: the comparison for sorting names stably.
bool NameSortsBefore(std::string_view a, std::string_view b);

} // namespace vitrino
