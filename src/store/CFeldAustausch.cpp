/*
 * Turns record fields into a list of display entries. In Describe mode each field appends an
 * entry; otherwise it replaces only the text of the entry at the cursor, keeping kind, name and
 * read-only mark. Fields must therefore arrive in the order that built the list.
 */
#include "CFeldAustausch.h"

#include "CDatum.h"

#include <cstring>

void CFeldAustausch::Exchange(CFeldEintrag::Kind kind, const char* name, std::string text, bool readOnly) {
    if (m_mode == Mode::Describe) {
        m_entries.push_back({kind, name, std::move(text), readOnly});
        return;
    }
    // A record of another class than the one that built the list ends in the entries it has.
    if (m_cursor < m_entries.size())
        m_entries[m_cursor].text = std::move(text);
    ++m_cursor;
}

namespace {

std::string IntegerText(CFeldEintrag::Kind kind, std::int32_t value) {
    switch (kind) {
    case CFeldEintrag::Flag:
        // A flag other than 0 or 1 shows its number, so 7 gives "error (7)".
        return value == 1 ? "true" : value == 0 ? "false" : "error (" + std::to_string(value) + ")";
    case CFeldEintrag::UnsignedLong:
        // The field is held signed; the cast shows -1 as 4294967295.
        return std::to_string(static_cast<std::uint32_t>(value));
    default: // Integer, Long
        return std::to_string(value);
    }
}

} // namespace

void CFeldAustausch::IntegerField(CFeldEintrag::Kind kind, const char* name, std::int32_t value,
                                  bool readOnly) {
    Exchange(kind, name, IntegerText(kind, value), readOnly);
}

void CFeldAustausch::TextField(const char* name, const char* field, int size) {
    const auto length = static_cast<std::size_t>(size);
    // Text that fills the whole field has no terminator, so the search stops at size.
    Exchange(CFeldEintrag::FixedText, name, std::string(field, strnlen(field, length)));
}

void CFeldAustausch::DateField(const char* name, const CDatum& date) {
    Exchange(CFeldEintrag::Date, name, date.GetText());
}
