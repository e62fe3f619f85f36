#pragma once

#include "res/StringTable.h"

#include <cstdio>
#include <string>

class PaketObject;

namespace vitrino {

// A string-table text with its "%d" and "%s" filled in printf-style (Windows-1252 throughout).
template <typename... Values> std::string FormatText(int textId, Values... values) {
    const std::string format = LoadString(textId);
    const int length = std::snprintf(nullptr, 0, format.c_str(), values...);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), values...);
    return text;
}

// How messages name a package entry: its kind, catalogue id and name (Figur 911 "Fuchs").
std::string PaketEntryText(const PaketObject& entry);

} // namespace vitrino
