#include "CFeldAustausch.h"

#include "CDatum.h"
#include "text/CaseFold.h"

#include <cstring>

void CFeldAustausch::Exchange(CFeldEintrag::Kind kind, const char* name, std::string text) {
    if (m_mode == Mode::Describe) {
        m_entries.push_back({kind, name, std::move(text), false});
        return;
    }
    // A record of another class than the one that built the list ends in the entries it has.
    if (m_cursor < m_entries.size())
        m_entries[m_cursor].text = std::move(text);
    ++m_cursor;
}

void CFeldAustausch::FlagField(const char* name, std::int32_t value) {
    std::string text = value == 1 ? "true" : value == 0 ? "false" : "error (" + std::to_string(value) + ")";
    Exchange(CFeldEintrag::Flag, name, std::move(text));
}

void CFeldAustausch::IntField(const char* name, std::int32_t value) {
    Exchange(CFeldEintrag::Integer, name, std::to_string(value));
}

void CFeldAustausch::LongField(const char* name, std::int32_t value) {
    Exchange(CFeldEintrag::Long, name, std::to_string(value));
}

void CFeldAustausch::TextField(const char* name, const char* field, int size) {
    const auto length = static_cast<std::size_t>(size);
    Exchange(CFeldEintrag::FixedText, name, std::string(field, strnlen(field, length)));
}

void CFeldAustausch::UnsignedField(const char* name, std::uint32_t value) {
    Exchange(CFeldEintrag::UnsignedLong, name, std::to_string(value));
}

void CFeldAustausch::DateField(const char* name, const CDatum& date) {
    Exchange(CFeldEintrag::Date, name, date.GetText());
}

void CFeldAustausch::MarkReadOnly(std::string_view name) {
    for (CFeldEintrag& entry : m_entries)
        if (vitrino::EqualsIgnoringCase(entry.name, name))
            entry.readOnly = true;
}
