/*
 * Checks, parses and formats a time of day. Parse and SetNow store through Set, so a refused value
 * leaves the old time in place.
 */
#include "CUhrzeit.h"

#include "platform/Clock.h"
#include "text/NumberText.h"

#include <cstdio>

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
    const std::size_t colon = text.find(':');
    // A colon at the very start or end does not separate two numbers; such a text is treated as a
    // bare hour below.
    if (colon != std::string_view::npos && colon != 0 && colon != text.size() - 1)
        return Set(vitrino::LeadingIntClamped(text.substr(0, colon)),
                   vitrino::LeadingIntClamped(text.substr(colon + 1)));
    const int hour = vitrino::LeadingIntClamped(text);
    // Set alone would not do here: an hour of -1 with minute 0 would pass as "no time".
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
