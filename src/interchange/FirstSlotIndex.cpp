/*
 * Keeps an ordered set of slots per value, so that the lowest is its first element, and drops a
 * value with its last slot.
 */
#include "FirstSlotIndex.h"

namespace vitrino {

void FirstSlotIndex::Erase(std::int32_t value, int slot) noexcept {
    const auto found = m_slots.find(value);
    if (found == m_slots.end())
        return;
    found->second.erase(slot);
    if (found->second.empty())
        m_slots.erase(found);
}

int FirstSlotIndex::First(std::int32_t value) const {
    const auto found = m_slots.find(value);
    return found == m_slots.end() || found->second.empty() ? -1 : *found->second.begin();
}

} // namespace vitrino
