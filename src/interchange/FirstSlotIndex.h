#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>

namespace vitrino {

// For each value, the slots that hold it, so that "the first slot holding this value" needs no scan.
// Insert may throw std::bad_alloc; Erase never throws.
class FirstSlotIndex {
public:
    void Insert(std::int32_t value, int slot) { m_slots[value].insert(slot); }
    void Erase(std::int32_t value, int slot) noexcept;
    // The lowest slot holding value, or -1.
    int First(std::int32_t value) const;
    void Clear() noexcept { m_slots.clear(); }

private:
    std::unordered_map<std::int32_t, std::set<int>> m_slots;
};

} // namespace vitrino
