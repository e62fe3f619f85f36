#pragma once

#include <string_view>

namespace vitrino {

// How a report list compares the texts of a column when it sorts.
enum ListSortType : int {
    kSortText = 0,            // upper case, then byte by byte
    kSortNumber = 1,          // decimal numbers, ascending
    kSortDate = 2,            // "day.month.year", chronologically
    kSortTime = 3,            // "hours:minutes"
    kSortBirthday = 4,        // a date by month and day, the year ignored
    kSortNumberDescending = 5 // decimal numbers, descending
};

// < 0, 0 or > 0 as a sorts before, with or after b. Both texts are Windows-1252 and already in
// upper case. An unknown sort type makes all texts equal. Dates without a year fall in the current
// year of the platform clock.
int CompareListTexts(std::string_view a, std::string_view b, int sortType);

} // namespace vitrino
