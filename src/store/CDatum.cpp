/*
 * Keeps a date as day, month and year and converts it to and from a packed integer and text.
 * Unpack, SetClamped and SetToday write through Set, and Parse through SetClamped, so one range
 * check guards what is stored. Set takes day 31 in any month; GetEffectiveDay trims it for text
 * and comparisons, while Pack keeps the day as stored.
 */
#include "CDatum.h"

#include "platform/Clock.h"
#include "text/NumberText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

// Splits like strtok: empty parts between separators do not count.
std::vector<std::string> SplitDateParts(std::string_view text) {
    std::vector<std::string> parts;
    std::string current;
    for (const char c : text) {
        if (c == '.' || c == ',') {
            if (!current.empty())
                parts.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next part
            // is collected.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

} // namespace

std::int32_t CDatum::Pack() const {
    if (m_day <= 0)
        return 0;
    // 24.12.1999 packs to 1999 * 65536 + 12 * 256 + 24 = 131009560.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(m_year) << 16) |
                                     (static_cast<std::uint32_t>(m_month) << 8) | static_cast<std::uint32_t>(m_day));
}

void CDatum::Unpack(std::int32_t packed) {
    if (packed == 0) {
        Clear();
        return;
    }
    const auto bits = static_cast<std::uint32_t>(packed);
    Set(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>(bits >> 16));
}

int CDatum::Set(int day, int month, int year) {
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 0 || year > 2100)
        return 0;
    if (year <= 20)
        year += 2000;
    else if (year < 100)
        year += 1900;
    m_day = day;
    m_month = month;
    m_year = year;
    return 1;
}

int CDatum::SetClamped(int day, int month, int year) {
    // The year may still have two digits here; 1900 and 2000 both divide by 4, so the leap test
    // agrees with the full year. 31.2.99 becomes 28.2.1999.
    if (month >= 1 && month <= 12 && day > MonthLength(month, year))
        day = MonthLength(month, year);
    return Set(day, month, year);
}

int CDatum::Parse(std::string_view text) {
    // Ten characters hold "31.12.1999"; whatever follows, such as a time, is ignored.
    const std::vector<std::string> parts = SplitDateParts(text.substr(0, 10));
    if (parts.size() < 2)
        return 0;
    const int day = vitrino::LeadingIntClamped(parts[0]);
    const int month = vitrino::LeadingIntClamped(parts[1]);
    const int year = parts.size() >= 3 ? vitrino::LeadingIntClamped(parts[2]) : vitrino::Today().year;
    return SetClamped(day, month, year);
}

void CDatum::SetToday() {
    const vitrino::CalendarDay today = vitrino::Today();
    Set(today.day, today.month, today.year);
}

int CDatum::GetEffectiveDay() const {
    // Days up to 28 fit every month, so they need no lookup.
    if (m_day < 29 || m_month < 1 || m_month > 12)
        return m_day;
    return std::min(m_day, MonthLength(m_month, m_year));
}

std::string CDatum::GetText() const {
    if (IsEmpty())
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", GetEffectiveDay(), m_month, m_year);
    return text;
}

int CDatum::MonthLength(int month, int year) {
    static constexpr std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    // Every fourth year is a leap year; the program has never known the century rule.
    if (month == 2 && year % 4 == 0)
        return 29;
    return kLengths[month - 1];
}

bool CDatum::operator==(const CDatum& other) const {
    return GetEffectiveDay() == other.GetEffectiveDay() && m_month == other.m_month && m_year == other.m_year;
}

bool CDatum::operator<(const CDatum& other) const {
    // An empty date has year 0 and would otherwise sort before every real date.
    if (IsEmpty())
        return false;
    // Each later alternative is reached only when the earlier ones failed, so <= there amounts to
    // equality.
    return m_year < other.m_year || (m_year <= other.m_year && m_month < other.m_month) ||
           (m_year <= other.m_year && m_month <= other.m_month && GetEffectiveDay() < other.GetEffectiveDay());
}
