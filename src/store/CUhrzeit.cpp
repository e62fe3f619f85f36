#include "CUhrzeit.h"

#include "platform/Clock.h"

#include <cstdio>
#include <cstdlib>

int CUhrzeit::Set(int hour, int minute) {
    const bool noTime = hour == -1 && minute == 0;
    if (!noTime && (hour < 0 || hour > 23 || minute < 0 || minute > 59))
        return 0;
    m_hour = hour;
    m_minute = minute;
    return 1;
}

int CUhrzeit::Parse(std::string_view text) {
    if (text.empty())
        return Set(-1, 0);
    const std::string owned(text);
    const std::size_t colon = owned.find(':');
    if (colon != std::string::npos && colon != 0 && colon != owned.size() - 1)
        return Set(std::atoi(owned.substr(0, colon).c_str()), std::atoi(owned.substr(colon + 1).c_str()));
    const int hour = std::atoi(owned.c_str());
    if (hour < 0 || hour > 23)
        return 0;
    return Set(hour, 0);
}

void CUhrzeit::SetNow() {
    const vitrino::ClockTime now = vitrino::Now();
    Set(now.hour, now.minute);
}

std::string CUhrzeit::GetText() const {
    if (IsEmpty())
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d Uhr", m_hour, m_minute);
    return text;
}
