#pragma once

#include <string>
#include <vector>

namespace vitrino::test {

// Names (Windows-1252) in the order they were entered, and in the order a German reader looks them
// up: umlauts with their base letters, ß as ss, case ignored, equal spellings in the order entered.
inline const std::vector<std::string> kNamesAsEntered = {
    "Zebra", "\xC4pfel", "Ute", "Stra\xDF" "e", "\xD6l", "apfel", "Ofen", "\xDC" "bel", "Strasse",
    "\xE9" "clair", "Mus", "M\xFC" "sli"};
inline const std::vector<std::string> kNamesInDisplayOrder = {
    "\xC4pfel", "apfel", "\xE9" "clair", "Mus", "M\xFC" "sli", "Ofen", "\xD6l", "Stra\xDF" "e", "Strasse",
    "\xDC" "bel", "Ute", "Zebra"};

} // namespace vitrino::test
