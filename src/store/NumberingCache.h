#pragma once

#include "ValueRuns.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace vitrino {

// What an append needs to know about every slot of a record file ("Belegt", "Nummer", "Extern"),
// kept between appends so that numbering a record does not read the whole file each time. It is
// tied to the file's stamp: a write by another opener that changes the stamp forces a new pass. With
// coarse timestamps a write may leave the stamp as it was, so the file checks the slot it is about
// to fill as well.
class NumberingCache {
public:
    // "Nummer" values from here on are left to other schemes and do not raise the next number.
    static constexpr std::int32_t kNummerLimit = 30'000'000;

    struct SlotNumbers {
        std::int32_t belegt = 0;
        std::int32_t nummer = 0;
        std::int32_t externNr = 0;
        friend bool operator==(const SlotNumbers&, const SlotNumbers&) = default;
    };

    // The cache no longer describes the file. What a running pass has collected stays usable for the
    // append that runs it, but the pass will not make the cache current.
    void Invalidate();
    // Starts collecting a new pass over the file.
    void BeginPass();
    // Adds the next slot of the pass.
    void AddSlot(const SlotNumbers& numbers);
    // The pass saw every slot of the file as stamped before it began; unless something wrote
    // meanwhile, the cache is current from now on.
    void CompletePass(const FileStamp& stamp);

    bool IsCurrentFor(const FileStamp& stamp, int slotCount) const {
        return m_complete && m_stamp == stamp && SlotCount() == slotCount;
    }
    bool IsComplete() const { return m_complete; }
    int SlotCount() const { return static_cast<int>(m_slots.size()); }
    const SlotNumbers& At(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }

    // Our own write of a slot the cache knows (or the slot just behind its end).
    void UpdateSlot(int slot, const SlotNumbers& numbers);
    void Restamp(const FileStamp& stamp) { m_stamp = stamp; }

    // First slot with "Belegt" 0, or -1.
    int FirstFreeSlot() const;
    // Highest "Nummer" below the limit over every slot, or nothing.
    bool HighestNummer(std::int32_t& highest) const;
    // Smallest value >= wanted that no slot holds as "Extern".
    std::int32_t SmallestFreeExtern(std::int32_t wanted) const;

private:
    void Count(const SlotNumbers& numbers, int slot, int delta);

    std::vector<SlotNumbers> m_slots;
    std::set<int> m_freeSlots;
    std::map<std::int32_t, int> m_nummern;
    ValueRuns m_externe;
    FileStamp m_stamp;
    bool m_complete = false;
    bool m_disturbed = false;
};

} // namespace vitrino
