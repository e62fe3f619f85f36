#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// How a report list compares the texts of a column when it sorts.
enum ListSortType : int {
    kSortText = 0,             // as names sort for display (NameSortKey)
    kSortNumber = 1,           // decimal numbers, ascending
    kSortDate = 2,             // "day.month.year", chronologically
    kSortTime = 3,             // "hours:minutes"
    kSortBirthday = 4,         // a date by month and day, the year ignored
    kSortNumberDescending = 5, // decimal numbers, descending
    kSortRatio = 6             // "x von y ...": by x / y, ascending; a y of 0 sorts before every ratio
};

// What a cell text sorts by under one sort type, read once when the text is set so that sorting
// compares keys instead of parsing texts again for every comparison.
struct ListSortKey {
    std::string text;  // text columns: the name sort key of the text
    double value = 0;  // the other columns: the number, or the ordinal of the date or time
    bool valid = true; // dates: false for an empty or invalid date, which sorts after every valid one
};

// A key as a sort walks it, its text viewed rather than owned.
struct ListSortKeyView {
    std::string_view text;
    double value = 0;
    bool valid = true;
};

inline ListSortKeyView ViewOf(const ListSortKey& key) {
    return {key.text, key.value, key.valid};
}

// The key of a Windows-1252 text. Dates without a year fall in the current year of the platform clock.
ListSortKey MakeListSortKey(std::string_view text, int sortType);

// < 0, 0 or > 0 as a sorts before, with or after b; both keys made for the same sort type. An
// unknown sort type makes all keys equal.
int CompareListSortKeys(const ListSortKeyView& a, const ListSortKeyView& b, int sortType);

// The same comparison of two texts.
int CompareListTexts(std::string_view a, std::string_view b, int sortType);

} // namespace vitrino
