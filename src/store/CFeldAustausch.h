#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDatum;

// One described field: its kind, its stored name and its value as text.
struct CFeldEintrag {
    // Kind codes of the field list; do not renumber, the admin view shows them.
    enum Kind : int { Flag = 1, Integer = 2, Long = 3, FixedText = 5, UnsignedLong = 6, Date = 7 };

    Kind kind = Integer;
    std::string name;
    std::string text;
    bool readOnly = false;
};

// The field-exchange visitor. Describe mode builds the list of fields with the values of the first
// record; Fill mode writes the values of each further record into the same list, in the same order.
class CFeldAustausch {
public:
    enum class Mode { Describe, Fill };

    explicit CFeldAustausch(Mode mode = Mode::Describe) : m_mode(mode) {}

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }
    void ResetCursor() { m_cursor = 0; }
    const std::vector<CFeldEintrag>& GetEntries() const { return m_entries; }

    // A 32-bit value shown by kind: Flag, Integer, Long or UnsignedLong.
    void IntegerField(CFeldEintrag::Kind kind, const char* name, std::int32_t value, bool readOnly = false);
    // The characters of a fixed field of size bytes up to its first zero byte.
    void TextField(const char* name, const char* field, int size);
    void DateField(const char* name, const CDatum& date);

private:
    void Exchange(CFeldEintrag::Kind kind, const char* name, std::string text, bool readOnly = false);

    Mode m_mode;
    std::vector<CFeldEintrag> m_entries;
    std::size_t m_cursor = 0;
};
