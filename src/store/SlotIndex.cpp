/*
 * Keeps two views of the same values in step: the vector gives an entry's value, the hash map a
 * value's lowest entry and how many hold it. Set changes both, through Forget for the old value
 * and Remember for the new, so lookups need no scan.
 */
#include "SlotIndex.h"

namespace vitrino {

void SlotIndex::Set(int entry, std::int32_t value) {
    if (entry == Count()) {
        m_entries.push_back(value);
        Remember(value, entry);
        return;
    }
    const std::int32_t old = m_entries[static_cast<std::size_t>(entry)];
    if (old == value)
        return;
    m_entries[static_cast<std::size_t>(entry)] = value;
    Forget(old, entry);
    Remember(value, entry);
}

int SlotIndex::FirstEntryOf(std::int32_t value) const {
    const auto found = m_where.find(value);
    return found == m_where.end() ? -1 : found->second.first;
}

void SlotIndex::Clear() {
    m_entries.clear();
    m_where.clear();
}

void SlotIndex::Forget(std::int32_t value, int entry) {
    // The value must be held by an entry: the result is used unchecked.
    const auto found = m_where.find(value);
    Occurrences& occurrences = found->second;
    if (--occurrences.count == 0) {
        m_where.erase(found);
        return;
    }
    // Nothing below first holds the value, so the search can begin behind entry: with 7 at entries
    // 2, 5 and 9, giving up 2 makes 5 the first.
    if (occurrences.first != entry)
        return;
    // The lowest holder left; duplicates are rare, so this walk is too.
    for (std::size_t i = static_cast<std::size_t>(entry) + 1; i < m_entries.size(); ++i) {
        if (m_entries[i] == value) {
            occurrences.first = static_cast<int>(i);
            return;
        }
    }
}

void SlotIndex::Remember(std::int32_t value, int entry) {
    auto [where, inserted] = m_where.try_emplace(value, Occurrences{entry, 1});
    if (!inserted) {
        ++where->second.count;
        if (entry < where->second.first)
            where->second.first = entry;
    }
}

} // namespace vitrino
