/*
 * Keeps, beside the content of each slot, the lowest slot holding each number, so the usual lookup
 * needs no scan. Set holds the two in agreement: it first takes the slot's old number out, then
 * enters the new one. Slots are walked only when a lowest holder gives up its number or a search
 * starts beyond it.
 */
#include "NummerIndex.h"

#include <algorithm>

namespace vitrino {

void NummerIndex::Set(int slot, std::int32_t nummer, bool used) {
    if (slot < 0 || slot > Count())
        return;
    if (slot == Count()) {
        m_held.push_back({0, false});
    } else {
        const Slot old = m_held[static_cast<std::size_t>(slot)];
        if (old.used == used && (!used || old.nummer == nummer))
            return;
        m_held[static_cast<std::size_t>(slot)].used = false;
        // No lower slot can hold the old number, so the search starts behind this one: with 7 in
        // slots 0 and 3, freeing slot 0 makes 3 the first.
        if (old.used && First(old.nummer) == slot)
            SetFirst(old.nummer, NextHolder(old.nummer, slot + 1));
    }
    m_held[static_cast<std::size_t>(slot)] = {nummer, used};
    if (used) {
        const int first = First(nummer);
        // A number may be entered below its present first holder, which then gives way.
        if (first < 0 || slot < first)
            SetFirst(nummer, slot);
    }
}

int NummerIndex::FirstHolder(std::int32_t nummer, int fromSlot) const {
    const int first = First(nummer);
    // Only a number held twice needs the walk.
    return first < 0 || first >= fromSlot ? first : NextHolder(nummer, fromSlot);
}

void NummerIndex::Clear() {
    m_held.clear();
    m_firstDense.clear();
    m_firstSparse.clear();
}

int NummerIndex::First(std::int32_t nummer) const {
    if (nummer >= 0 && nummer < kDenseLimit)
        return static_cast<std::size_t>(nummer) < m_firstDense.size()
                   ? m_firstDense[static_cast<std::size_t>(nummer)]
                   : -1;
    const auto found = m_firstSparse.find(nummer);
    return found == m_firstSparse.end() ? -1 : found->second;
}

void NummerIndex::SetFirst(std::int32_t nummer, int slot) {
    if (nummer >= 0 && nummer < kDenseLimit) {
        const auto at = static_cast<std::size_t>(nummer);
        // Growing to at least double the size keeps rising numbers from copying the array each
        // time; new places start as -1.
        if (at >= m_firstDense.size())
            m_firstDense.resize(std::max(at + 1, m_firstDense.size() * 2), -1);
        m_firstDense[at] = slot;
    } else if (slot < 0) {
        m_firstSparse.erase(nummer);
    } else {
        m_firstSparse[nummer] = slot;
    }
}

int NummerIndex::NextHolder(std::int32_t nummer, int fromSlot) const {
    for (int slot = std::max(fromSlot, 0); slot < Count(); ++slot) {
        const Slot& held = m_held[static_cast<std::size_t>(slot)];
        if (held.used && held.nummer == nummer)
            return slot;
    }
    return -1;
}

} // namespace vitrino
