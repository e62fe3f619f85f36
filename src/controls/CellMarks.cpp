/*
 * Looks for a tag at the start of a cell's text and returns its mark with the text behind it, or
 * the whole text as plain when no tag matches.
 */
#include "CellMarks.h"

#include <cctype>

namespace vitrino {
namespace {

// Folds just the text, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

MarkedCell ParseCellMark(std::string_view text, bool firstColumn) {
    constexpr std::string_view kGroup = "<group>";
    constexpr std::string_view kGreen = "<green>";
    constexpr std::string_view kRed = "<red>";
    // In a later column "<group>" matches nothing below and stays in the text as plain.
    if (firstColumn && StartsWithNoCase(text, kGroup))
        return {CellMark::Group, std::string(text.substr(kGroup.size()))};
    if (StartsWithNoCase(text, kGreen))
        return {CellMark::Green, std::string(text.substr(kGreen.size()))};
    if (StartsWithNoCase(text, kRed))
        return {CellMark::Red, std::string(text.substr(kRed.size()))};
    return {CellMark::Plain, std::string(text)};
}

} // namespace vitrino
