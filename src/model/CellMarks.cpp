/*
 * Splits a formatting prefix off the front of a cell text and removes at most one, so
 * "<green><red>5" becomes a green cell with the text "<red>5".
 */
#include "CellMarks.h"

#include "text/CaseFold.h"

namespace vitrino {
MarkedCell ParseCellMark(std::string_view text, bool firstColumn) {
    constexpr std::string_view kGroup = "<group>";
    constexpr std::string_view kGreen = "<green>";
    constexpr std::string_view kRed = "<red>";
    // In a later column "<group>" is not a mark and stays in the text.
    if (firstColumn && StartsWithIgnoringCase(text, kGroup))
        return {CellMark::Group, std::string(text.substr(kGroup.size()))};
    if (StartsWithIgnoringCase(text, kGreen))
        return {CellMark::Green, std::string(text.substr(kGreen.size()))};
    if (StartsWithIgnoringCase(text, kRed))
        return {CellMark::Red, std::string(text.substr(kRed.size()))};
    return {CellMark::Plain, std::string(text)};
}

} // namespace vitrino
