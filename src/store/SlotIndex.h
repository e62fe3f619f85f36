#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vitrino {

// The slot index of a record file: one entry per slot, the slot's "Nummer" if it is used, else 0.
// Filled in slot order as slots are read or written; lookups answer the lowest entry holding a value
// without scanning, so finding a record by number costs one slot read whatever the file's size.
class SlotIndex {
public:
    // Slots from here on are not indexed.
    static constexpr int kMaxEntries = 100'000;

    int Count() const { return static_cast<int>(m_entries.size()); }
    // entry may be Count() (appends); the caller keeps entry below kMaxEntries.
    void Set(int entry, std::int32_t value);
    // The lowest entry holding value, or -1.
    int FirstEntryOf(std::int32_t value) const;
    void Clear();

private:
    struct Occurrences {
        int first;
        int count;
    };

    void Forget(std::int32_t value, int entry);
    void Remember(std::int32_t value, int entry);

    std::vector<std::int32_t> m_entries;
    std::unordered_map<std::int32_t, Occurrences> m_where;
};

} // namespace vitrino
