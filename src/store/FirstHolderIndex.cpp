/*
 * Keeps, for each value, the lowest slot holding it, and updates that as slots change. Set records
 * the slot's new value in m_held, adds the slot to the new value's holders and removes it from the
 * old one's. A value held once needs only its Holders entry; from the second holder on, m_shared
 * lists the slots in order, and Remove drops the list when one holder is left. FirstHolder
 * consults the list only when the lowest holder lies before fromSlot.
 */
#include "FirstHolderIndex.h"

#include <algorithm>

namespace vitrino {
namespace {

// Room for one more element, growing by doubling so that a run of appends stays linear.
template <typename T> void ReserveOneMore(std::vector<T>& items, std::size_t size) {
    if (size >= items.capacity())
        items.reserve(std::max(size + 1, items.capacity() * 2));
}

} // namespace

void FirstHolderIndex::Set(int slot, std::optional<std::int32_t> value) {
    // Comes first so that running out of memory in here leaves the slot's value and all holder
    // counts as they were.
    Reserve(slot, value);
    // Nothing below allocates.
    if (slot >= Count())
        m_held.resize(static_cast<std::size_t>(slot) + 1);
    std::optional<std::int32_t>& held = m_held[static_cast<std::size_t>(slot)];
    if (held == value)
        return;
    if (value)
        Add(*value, slot);
    if (held)
        Remove(*held, slot);
    held = value;
}

void FirstHolderIndex::Reserve(int slot, std::optional<std::int32_t> value) {
    if (slot >= Count())
        ReserveOneMore(m_held, static_cast<std::size_t>(slot));
    else if (m_held[static_cast<std::size_t>(slot)] == value)
        return;
    if (!value)
        return;
    const Holders* holders = nullptr;
    if (IsDense(*value)) {
        const auto at = static_cast<std::size_t>(*value);
        // Doubles, but never past the limit: with 8 entries, value 10 gives max(11, 16) = 16. The
        // entry's address is taken only afterwards, because resizing can move the array.
        if (at >= m_dense.size())
            m_dense.resize(
                std::min(std::max(at + 1, m_dense.size() * 2), static_cast<std::size_t>(m_denseLimit)));
        holders = &m_dense[at];
    } else {
        holders = &m_sparse.try_emplace(*value).first->second;
    }
    if (holders->count > 0) {
        std::vector<int>& slots = m_shared[*value].slots;
        ReserveOneMore(slots, slots.size());
    }
}

int FirstHolderIndex::FirstHolder(std::int32_t value, int fromSlot) const {
    const Holders* holders = Find(value);
    // Reserve can leave an entry that nobody holds yet, and a dense entry stays after its last
    // holder goes, so a count of 0 also means absent.
    if (!holders || holders->count == 0)
        return -1;
    if (holders->first >= fromSlot)
        return holders->first;
    // The list must not be consulted for a single holder, since it exists only for shared values.
    if (holders->count == 1)
        return -1;
    const Shared& shared = m_shared.find(value)->second;
    const auto begin = shared.slots.begin() + static_cast<std::ptrdiff_t>(shared.start);
    // With holders 2, 5 and 9, fromSlot 6 gives 9 and fromSlot 10 gives -1.
    const auto at = std::lower_bound(begin, shared.slots.end(), fromSlot);
    return at == shared.slots.end() ? -1 : *at;
}

void FirstHolderIndex::Clear() {
    m_held.clear();
    m_dense.clear();
    m_sparse.clear();
    m_shared.clear();
}

const FirstHolderIndex::Holders* FirstHolderIndex::Find(std::int32_t value) const {
    if (IsDense(value))
        return static_cast<std::size_t>(value) < m_dense.size() ? &m_dense[static_cast<std::size_t>(value)]
                                                                : nullptr;
    const auto found = m_sparse.find(value);
    return found == m_sparse.end() ? nullptr : &found->second;
}

// Unlike Find, this does not check for a missing entry; Reserve must have made it, or a current
// holder must exist.
FirstHolderIndex::Holders& FirstHolderIndex::At(std::int32_t value) {
    return IsDense(value) ? m_dense[static_cast<std::size_t>(value)] : m_sparse.find(value)->second;
}

void FirstHolderIndex::Add(std::int32_t value, int slot) {
    Holders& holders = At(value);
    if (holders.count == 0) {
        holders = {slot, 1};
        return;
    }
    Shared& shared = m_shared.find(value)->second;
    std::vector<int>& slots = shared.slots;
    // Until now the only holder was known just from its entry, so both slots go into the list:
    // holder 7 joined by 3 gives 3, 7.
    if (holders.count == 1) {
        slots.assign({std::min(holders.first, slot), std::max(holders.first, slot)});
        shared.start = 0;
    } else {
        // Positions before start are slots already freed and must stay out of the search.
        const auto begin = slots.begin() + static_cast<std::ptrdiff_t>(shared.start);
        slots.insert(std::upper_bound(begin, slots.end(), slot), slot);
    }
    holders.first = slots[shared.start];
    ++holders.count;
}

// The slot must be a current holder of the value, as nothing here checks it.
void FirstHolderIndex::Remove(std::int32_t value, int slot) {
    Holders& holders = At(value);
    if (--holders.count == 0) {
        if (IsDense(value))
            holders.first = -1;
        else
            m_sparse.erase(value);
        return;
    }
    const auto found = m_shared.find(value);
    Shared& shared = found->second;
    std::vector<int>& slots = shared.slots;
    const auto begin = slots.begin() + static_cast<std::ptrdiff_t>(shared.start);
    const auto at = std::lower_bound(begin, slots.end(), slot);
    // Freeing 2 from 2, 5, 9 only moves start to 1. Freeing 5 then moves it to 2, and as 2 * 2 > 3
    // the dead front is cut off, leaving 9.
    if (at == begin)
        ++shared.start;
    else
        slots.erase(at);
    // Waiting until more than half the list is dead means each cut moves fewer slots than were
    // freed since the last one.
    if (shared.start * 2 > slots.size()) {
        slots.erase(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(shared.start));
        shared.start = 0;
    }
    holders.first = slots[shared.start];
    // Must follow the line above, which still reads the surviving slot from this list.
    if (holders.count == 1)
        m_shared.erase(found);
}

} // namespace vitrino
