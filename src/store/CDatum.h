#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A calendar date; day 0 means "no date". Stored packed as year << 16 | month << 8 | day.
class CDatum {
public:
    CDatum() = default;

    int GetDay() const { return m_day; }
    int GetMonth() const { return m_month; }
    int GetYear() const { return m_year; }
    bool IsEmpty() const { return m_day <= 0; }

    std::int32_t Pack() const;
    // 0 clears the date; a value Set refuses leaves the date as it was.
    void Unpack(std::int32_t packed);

    // Refuses (0, no change) outside 1..31, 1..12, 0..2100. Two-digit years: 0..20 are 20xx, 21..99 19xx.
    int Set(int day, int month, int year);
    // Like Set, with the day cut to the length of the month first.
    int SetClamped(int day, int month, int year);
    // "d.m[.y]" or with ","; a missing year is the current one.
    int Parse(std::string_view text);
    void SetToday();
    void Clear() { m_day = m_month = m_year = 0; }

    // The day, but never beyond the month's length (a 31 in April counts as 30).
    int GetEffectiveDay() const;
    // "%02d.%02d.%04d"; empty for no date.
    std::string GetText() const;

    static int MonthLength(int month, int year);

    bool operator==(const CDatum& other) const;
    bool operator<(const CDatum& other) const;

private:
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
};
