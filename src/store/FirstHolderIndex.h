#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vitrino {

// Which slot holds which value, so that "the lowest slot holding v" needs no pass over the slots.
// Each slot holds one value or none. Per value it keeps the lowest holder and how many slots hold it;
// the slots of a value held more than once are also kept sorted, so a freed lowest holder or a lookup
// from a later slot costs a binary search, never a walk. Small values (the numbers a file assigns)
// index a plain array; any others, such as large catalogue ids, go to a map.
class FirstHolderIndex {
public:
    static constexpr std::int32_t kDenseLimit = 1 << 20;

    // denseLimit 0 keeps every value in the map: for numbers spread far apart, where the array would
    // be mostly empty.
    explicit FirstHolderIndex(std::int32_t denseLimit = kDenseLimit) : m_denseLimit(denseLimit) {}

    int Count() const { return static_cast<int>(m_held.size()); }
    // What slot now holds; slot may be Count() or beyond (the slots between hold nothing). Either all
    // of it is done or, on std::bad_alloc, nothing; after Reserve with the same arguments it cannot fail.
    void Set(int slot, std::optional<std::int32_t> value);
    // Takes all the memory the Set with the same arguments needs; changes no answer. May throw
    // std::bad_alloc.
    void Reserve(int slot, std::optional<std::int32_t> value);
    // The lowest slot at or after fromSlot that holds value, or -1.
    int FirstHolder(std::int32_t value, int fromSlot = 0) const;
    void Clear();

private:
    struct Holders {
        int first = -1;
        int count = 0;
    };

    bool IsDense(std::int32_t value) const { return value >= 0 && value < m_denseLimit; }
    const Holders* Find(std::int32_t value) const;
    Holders& At(std::int32_t value); // reserved before
    void Add(std::int32_t value, int slot);
    void Remove(std::int32_t value, int slot);

    std::int32_t m_denseLimit;
    std::vector<std::optional<std::int32_t>> m_held; // by slot
    std::vector<Holders> m_dense;                    // by value in [0, m_denseLimit)
    std::unordered_map<std::int32_t, Holders> m_sparse;
    // The holders of a value held twice or more, sorted: slots[start...]. A freed lowest holder only
    // moves start, so freeing them lowest first costs no moving of the rest.
    struct Shared {
        std::vector<int> slots;
        std::size_t start = 0;
    };

    std::unordered_map<std::int32_t, Shared> m_shared;
};

} // namespace vitrino
