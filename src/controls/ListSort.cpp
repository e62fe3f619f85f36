/*
 * Turns cell texts into sort keys and compares the keys. Making a key does all the parsing, by
 * sort type, and fills either the text or the number; comparing looks at that same field, so both
 * steps must be given the same type. Dates and times become whole numbers that rise with time.
 * Unreadable dates carry a flag instead of a special number, which lets them sort last.
 */
#include "ListSort.h"

#include "platform/Clock.h"
#include "text/CaseFold.h"
#include "text/NumberText.h"

#include <optional>
#include <string>
#include <vector>

namespace vitrino {
namespace {

struct DateKey {
    int year;
    int month;
    int day;
};

// Splits at full stops and commas and keeps empty parts, so "1.2." gives "1", "2" and "".
std::vector<std::string_view> SplitDateParts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last part is stored like the others.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.' || text[i] == ',') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The month indexes the table and must be checked to lie in 1 to 12 beforehand.
int DaysInMonth(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : kDays[month - 1];
}

std::optional<DateKey> ParseDate(std::string_view text) {
    const auto parts = SplitDateParts(text);
    if (text.empty() || parts.size() < 2)
        return std::nullopt;
    const int day = LeadingIntOrZero(parts[0]);
    const int month = LeadingIntOrZero(parts[1]);
    const bool hasYear = parts.size() > 2 && !parts[2].empty();
    // A missing year, as in "5.3" or "5.3.", is taken from the clock and skips the two-digit rule
    // below.
    int year = hasYear ? LeadingIntOrZero(parts[2]) : Today().year;
    // Two-digit years are split at 20: "20" becomes 2020 and "21" becomes 1921.
    if (hasYear && year >= 0 && year <= 20)
        year += 2000;
    else if (hasYear && year >= 21 && year <= 99)
        year += 1900;
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 0 || year > 2100)
        return std::nullopt;
    // A day too high for its month is lowered rather than refused, so "31.4.2021" sorts as 30
    // April.
    return DateKey{year, month, std::min(day, DaysInMonth(month, year))};
}

std::optional<long> DateOrdinal(std::string_view text) {
    const auto date = ParseDate(text);
    if (!date)
        return std::nullopt;
    // Month and day get two decimal places each, so 5.3.2024 becomes 20240305 and comparing
    // numbers compares year, month and day in turn.
    return date->year * 10000L + date->month * 100L + date->day;
}

std::optional<long> BirthdayOrdinal(std::string_view text) {
    const auto date = ParseDate(text);
    if (!date)
        return std::nullopt;
    return date->month * 100L + date->day;
}

// Minutes since midnight; an empty text is no time and sorts first.
long TimeOrdinal(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return -1;
    const auto colon = text.find(':');
    const long hours = LeadingIntOrZero(text.substr(0, colon));
    // "8:30" gives 510; without a colon the whole text counts as hours, so "8" gives 480.
    const long minutes = colon == std::string_view::npos ? 0 : LeadingIntOrZero(text.substr(colon + 1));
    return hours * 60 + minutes;
}

// The first number of the text over the next one; -1 when there is no second number or it is 0.
double Ratio(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    // For "3 von 12" the first number ends at index 1 and the second starts at index 6, giving 3 /
    // 12 = 0.25. Without any digit both searches yield npos.
    const std::size_t firstEnd = text.find_first_not_of(kDigits, text.find_first_of(kDigits));
    const std::size_t second = text.find_first_of(kDigits, firstEnd);
    if (second == std::string_view::npos)
        return -1;
    const double denominator = LeadingDoubleOrZero(text.substr(second));
    return denominator > 0 ? LeadingDoubleOrZero(text) / denominator : -1;
}

// Ordinals stay far below 2^53, so a double holds them exactly.
ListSortKey OrdinalKey(const std::optional<long>& ordinal) {
    return {{}, ordinal ? static_cast<double>(*ordinal) : 0.0, ordinal.has_value()};
}

template <typename T> int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Invalid keys sort after every valid one: an empty or invalid date is never less than another.
int CompareValidFirst(const ListSortKeyView& a, const ListSortKeyView& b) {
    if (!a.valid || !b.valid)
        return (a.valid ? 0 : 1) - (b.valid ? 0 : 1);
    return Compare(a.value, b.value);
}

} // namespace

ListSortKey MakeListSortKey(std::string_view text, int sortType) {
    switch (sortType) {
    case kSortText:
        return {NameSortKey(text), 0, true};
    case kSortNumber:
    // Both directions share one key; the descending order comes from the comparison.
    case kSortNumberDescending:
        return {{}, LeadingDoubleOrZero(text), true};
    case kSortDate:
        return OrdinalKey(DateOrdinal(text));
    case kSortTime:
        return {{}, static_cast<double>(TimeOrdinal(text)), true};
    case kSortBirthday:
        return OrdinalKey(BirthdayOrdinal(text));
    case kSortRatio:
        return {{}, Ratio(text), true};
    default:
        return {};
    }
}

int CompareListSortKeys(const ListSortKeyView& a, const ListSortKeyView& b, int sortType) {
    switch (sortType) {
    case kSortText:
        return Compare(a.text, b.text);
    case kSortNumber:
    case kSortTime:
    case kSortRatio:
        return Compare(a.value, b.value);
    case kSortDate:
    case kSortBirthday:
        return CompareValidFirst(a, b);
    case kSortNumberDescending:
        // Swapping the arguments reverses the order and leaves equal keys equal.
        return Compare(b.value, a.value);
    default:
        return 0;
    }
}

int CompareListTexts(std::string_view a, std::string_view b, int sortType) {
    // The views point into temporary keys, which live until this full expression ends and thus
    // outlast the comparison.
    return CompareListSortKeys(ViewOf(MakeListSortKey(a, sortType)), ViewOf(MakeListSortKey(b, sortType)),
                               sortType);
}

} // namespace vitrino
