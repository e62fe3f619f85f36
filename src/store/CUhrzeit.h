#pragma once

#include <string>
#include <string_view>

// A time of day; hour -1 means "no time".
class CUhrzeit {
public:
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    bool IsEmpty() const { return m_hour < 0; }

    // -1 is accepted only with minute 0; otherwise 0..23 and 0..59. Refused values change nothing.
    int Set(int hour, int minute);
    // "" = no time, "h:m", or a bare hour.
    int Parse(std::string_view text);
    void SetNow();

    // "%02d:%02d Uhr"; empty for no time.
    std::string GetText() const;

    friend bool operator==(const CUhrzeit&, const CUhrzeit&) = default;
    bool operator<(const CUhrzeit& other) const {
        return m_hour < other.m_hour || (m_hour == other.m_hour && m_minute < other.m_minute);
    }

private:
    int m_hour = -1;
    int m_minute = 0;
};
