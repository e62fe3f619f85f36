/*
 * Describes the program's five toolbars as constant data and derives their button texts. Each
 * toolbar row joins an id, a list of command ids with separators, and the id of a bitmap strip. A
 * caller takes all rows or looks one up by id, walks its entries from left to right, and asks
 * ToolbarButtonText for the label of each command. The labels come from the string table, so a
 * command has one wording wherever it appears.
 */
#include "ToolbarResources.h"

#include "StringTable.h"

#include <algorithm>

namespace vitrino {
namespace {

// A short name that keeps the lists below readable on one line each. Its value is 0, so 0 can't be
// used as a command id in these lists.
constexpr int S = kToolbarSeparator;

// The lists need static storage because the rows of kToolbars hold only spans onto them. Order is
// the order on screen: this one has 15 entries, made up of 9 commands and 6 separators.
constexpr int kOverview[] = {32796, S, 32784, S, 32782, 32786, S, 32828, S, 32814, 32815, S, 32867, S, 57664};
constexpr int kAdmin[] = {32775, S, 57664};
// 32859 and 32860 change the count of the selected figure, 32857 and 32858 that of all figures in
// the series; the separator keeps the two pairs apart.
constexpr int kSeries[] = {32775, S, 32784, 32782, 32786, S, 32859, 32860, S, 32857, 32858, S, 57664};
constexpr int kLists[] = {32775, S, 32833, 32834, 32835, 32836, S, 32839, S, 32847, S, 57664};
constexpr int kStatistics[] = {32775, S, 32843, S, 57664};

// The views pass bitmaps 145, 142 and 148 for their toolbars; those strips are the toolbars' own.
constexpr ToolbarResource kToolbars[] = {
    {128, kOverview, 145}, {129, kAdmin, 129},      {131, kSeries, 142},
    {146, kLists, 148},    {147, kStatistics, 147},
};

} // namespace

// The view refers to static data and stays valid for the whole run, as do the entry spans inside
// its rows.
std::span<const ToolbarResource> ToolbarResources() {
    return kToolbars;
}

// Returns a pointer into the static table, which the caller must not delete, or null for an
// unknown id. For example, 131 finds the row with kSeries and bitmap 142, while 130 gives null.
const ToolbarResource* FindToolbarResource(int id) {
    // Compares the id of each row in turn through the projection. With five rows a linear search
    // is enough, and the table needs no sorting.
    const auto found = std::ranges::find(kToolbars, id, &ToolbarResource::id);
    return found == std::end(kToolbars) ? nullptr : &*found;
}

std::string ToolbarButtonText(int commandId) {
    // Asked first so that a command without a row shows a visible marker, while a row with an
    // empty text still gives an empty label.
    if (!HasCommandString(commandId))
        return "NO TEXT";
    const std::string text = LoadCommandString(commandId);
    const auto lineFeed = text.find('\n');
    // A line feed at position 0 means there is no prompt before it; the text then comes back
    // whole, with the line feed still at its front.
    if (lineFeed == std::string::npos || lineFeed == 0)
        return text;
    // When the line feed is the last character, the start equals the length, which substr allows,
    // and the label is empty. "Zurück\nZurück" gives "Zurück".
    return text.substr(lineFeed + 1);
}

} // namespace vitrino
