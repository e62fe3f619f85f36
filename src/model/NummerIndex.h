#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vitrino {

// Which used slot of a memory table holds which "Nummer", so that the lowest holder of a number is
// found without reading the slots. The numbers a file assigns are small and dense: they index a
// plain array; any others go to a map.
class NummerIndex {
public:
    static constexpr std::int32_t kDenseLimit = 1 << 20;

    int Count() const { return static_cast<int>(m_held.size()); }
    // What slot now holds: its "Nummer" if used, else nothing. slot may be Count() (appends).
    void SetUsed(int slot, std::int32_t nummer) { Set(slot, nummer, true); }
    void SetFree(int slot) { Set(slot, 0, false); }
    // The lowest used slot at or after fromSlot that holds nummer, or -1.
    int FirstHolder(std::int32_t nummer, int fromSlot = 0) const;
    void Clear();

private:
    struct Slot {
        std::int32_t nummer;
        bool used;
    };

    void Set(int slot, std::int32_t nummer, bool used);
    int First(std::int32_t nummer) const;
    void SetFirst(std::int32_t nummer, int slot); // slot -1: none
    int NextHolder(std::int32_t nummer, int fromSlot) const;

    std::vector<Slot> m_held;
    std::vector<std::int32_t> m_firstDense; // by "Nummer" in [0, kDenseLimit); -1 none
    std::unordered_map<std::int32_t, int> m_firstSparse;
};

} // namespace vitrino
