/*
 * Remembers the numbers in each slot of a file, so that a free slot, the highest "Nummer" or an
 * unused "Extern" is found without reading the file again. BeginPass, AddSlot for each slot and
 * CompletePass fill it; UpdateSlot then follows single changes.
 */
#include "NumberingCache.h"

namespace vitrino {
namespace {

void Adjust(std::map<std::int32_t, int>& counts, std::int32_t value, int delta) {
    const int count = counts[value] += delta;
    // Dropping a count of 0 keeps the map's last key a number that is still present. A number held
    // twice survives the removal of one holder.
    if (count == 0)
        counts.erase(value);
}

} // namespace

void NumberingCache::Invalidate() {
    m_complete = false;
    // Also reaches a pass already under way: CompletePass will then not mark the cache complete.
    m_disturbed = true;
}

void NumberingCache::BeginPass() {
    m_slots.clear();
    m_freeSlots.clear();
    m_nummern.clear();
    m_externe.Clear();
    m_complete = false;
    m_disturbed = false;
}

void NumberingCache::AddSlot(const SlotNumbers& numbers) {
    m_slots.push_back(numbers);
    Count(numbers, SlotCount() - 1, +1);
}

void NumberingCache::CompletePass(const FileStamp& stamp) {
    m_stamp = stamp;
    m_complete = !m_disturbed;
}

void NumberingCache::UpdateSlot(int slot, const SlotNumbers& numbers) {
    // The slot may be at most SlotCount(); beyond that, the access below would leave the vector.
    if (slot == SlotCount()) {
        AddSlot(numbers);
        return;
    }
    SlotNumbers& current = m_slots[static_cast<std::size_t>(slot)];
    // The old numbers must be taken out before they are overwritten, or their counts would never
    // fall.
    Count(current, slot, -1);
    current = numbers;
    Count(current, slot, +1);
}

void NumberingCache::Count(const SlotNumbers& numbers, int slot, int delta) {
    // Only an empty "Belegt" frees a slot: any other value is a used record that a read repairs.
    if (numbers.belegt == 0) {
        if (delta > 0)
            m_freeSlots.insert(slot);
        else
            m_freeSlots.erase(slot);
    }
    // Applies to free slots too, so the number of a deleted record still counts towards the
    // highest.
    if (numbers.nummer < kNummerLimit)
        Adjust(m_nummern, numbers.nummer, delta);
    if (delta > 0)
        m_externe.Add(numbers.externNr);
    else
        m_externe.Remove(numbers.externNr);
}

int NumberingCache::FirstFreeSlot() const { return m_freeSlots.empty() ? -1 : *m_freeSlots.begin(); }

bool NumberingCache::HighestNummer(std::int32_t& highest) const {
    if (m_nummern.empty())
        return false;
    highest = m_nummern.rbegin()->first;
    return true;
}

std::int32_t NumberingCache::SmallestFreeExtern(std::int32_t wanted) const {
    return m_externe.SmallestAbsentFrom(wanted);
}

} // namespace vitrino
