#pragma once

#include "text/TextCodec.h"

#include <string>
#include <vector>

namespace vitrino::test {

// Names in the order they were entered, and in the order a German reader looks them up: umlauts
// with their base letters, ß as ss, case ignored, equal spellings in the order entered. UTF-8.
inline const std::vector<std::string> kNamesAsEntered = {
    "Zebra", "Äpfel", "Ute", "Straße", "Öl", "apfel", "Ofen", "Übel", "Strasse", "éclair", "Mus", "Müsli"};
inline const std::vector<std::string> kNamesInDisplayOrder = {
    "Äpfel", "apfel", "éclair", "Mus", "Müsli", "Ofen", "Öl", "Straße", "Strasse", "Übel", "Ute", "Zebra"};

// The names as the core holds them, in Windows-1252.
inline std::vector<std::string> Cp1252Names(const std::vector<std::string>& names) {
    std::vector<std::string> converted;
    for (const std::string& name : names)
        converted.push_back(Cp1252FromUtf8(name));
    return converted;
}

} // namespace vitrino::test
