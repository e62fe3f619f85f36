#include "ObjektKopien.h"

#include "store/CDatenPuffer.h"
#include "store/CNummernTabelle.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

UnboundVitrinoObject StoredCopy(const VitrinoObject& object) {
    UnboundVitrinoObject copy(object);
    CDatenPuffer stored(VitrinoObject::kRecordSize, CDatenPuffer::Store);
    copy.Exchange(stored);
    CDatenPuffer loaded(stored.GetData(), stored.GetPosition());
    copy.Exchange(loaded);
    return copy;
}

int PutCopy(CNummernTabelle& table, const VitrinoObject& object, bool replace) {
    UnboundVitrinoObject copy = StoredCopy(object);
    UnboundVitrinoObject present;
    if (replace && table.FindByNummer(object.Nummer, &present)) {
        copy.Dnr = present.Dnr;
        return table.WriteAt(copy);
    }
    return table.Append(copy);
}

namespace {

// A key that orders as (jahr, nummer) do: 32 bits when both fit the 16 bits of their fields in a
// slot, which lets the scan below compare four at a time.
template <typename Packed> Packed PackKey(const JahrUndNummer& key) {
    if constexpr (sizeof(Packed) == 4)
        return key.jahr * 65'536 + (key.nummer + 32'768);
    else
        return static_cast<std::int64_t>(key.jahr) * 4'294'967'296 +
               (std::int64_t{key.nummer} + 2'147'483'648);
}

bool FitsSixteenBits(const JahrUndNummer& key) {
    constexpr std::int32_t low = -32'768, high = 32'767;
    return key.jahr >= low && key.jahr <= high && key.nummer >= low && key.nummer <= high;
}

// The first position from `from` whose key is below `current`, or the end.
template <typename Packed>
std::size_t FirstBelow(const std::vector<Packed>& keys, std::size_t from, Packed current) {
    constexpr std::size_t kBlock = 8;
    while (from + kBlock <= keys.size()) {
        bool below = false;
        for (std::size_t k = 0; k < kBlock; ++k) // no early exit, so that it vectorises
            below |= keys[from + k] < current;
        if (below)
            break;
        from += kBlock;
    }
    while (from < keys.size() && !(keys[from] < current))
        ++from;
    return from;
}

// The exchanges, each position in turn taking every later key that is smaller than its own: the
// same swaps as comparing every pair, found by a scan for the next smaller key.
template <typename Packed>
void RunExchanges(const std::vector<JahrUndNummer>& keys, std::vector<std::size_t>& order) {
    std::vector<Packed> packed;
    packed.reserve(keys.size());
    for (const JahrUndNummer& key : keys)
        packed.push_back(PackKey<Packed>(key));
    for (std::size_t i = 0; i < packed.size(); ++i) {
        for (std::size_t j = FirstBelow(packed, i + 1, packed[i]); j < packed.size();
             j = FirstBelow(packed, j + 1, packed[i])) {
            std::swap(packed[i], packed[j]);
            std::swap(order[i], order[j]);
        }
    }
}

} // namespace

std::vector<std::size_t> YearAndNumberOrder(const std::vector<JahrUndNummer>& keys) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto smaller = [&keys](std::size_t a, std::size_t b) {
        return keys[a].jahr < keys[b].jahr ||
               (keys[a].jahr == keys[b].jahr && keys[a].nummer < keys[b].nummer);
    };
    // With every key different there is one ascending order, which any sort finds. Only equal keys
    // leave their order to the exchanges (which do not keep it), so then the exchanges run as ever.
    std::sort(order.begin(), order.end(), smaller);
    const auto equal = [&smaller](std::size_t a, std::size_t b) { return !smaller(a, b); };
    if (std::adjacent_find(order.begin(), order.end(), equal) == order.end())
        return order;
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (std::all_of(keys.begin(), keys.end(), FitsSixteenBits))
        RunExchanges<std::int32_t>(keys, order);
    else
        RunExchanges<std::int64_t>(keys, order);
    return order;
}

void SortByYearAndNumber(CNummernTabelle& table) {
    // The exchanges run on the keys in memory; each slot is then read and written once.
    std::vector<UnboundVitrinoObject> copies(static_cast<std::size_t>(table.GetCount()));
    std::vector<JahrUndNummer> keys;
    keys.reserve(copies.size());
    for (int slot = 0; slot < table.GetCount(); ++slot) {
        UnboundVitrinoObject& copy = copies[static_cast<std::size_t>(slot)];
        if (!table.ReadAt(copy, slot))
            return;
        keys.push_back({copy.Jahr, copy.Anzahl});
    }
    const std::vector<std::size_t> order = YearAndNumberOrder(keys);
    for (std::size_t target = 0; target < order.size(); ++target) {
        if (order[target] == target)
            continue;
        UnboundVitrinoObject& moved = copies[order[target]];
        moved.Dnr = static_cast<int>(target);
        table.WriteAt(moved);
    }
}

int FindCopy(const CNummernTabelle& table, std::int32_t nummer, VitrinoObject* object) {
    UnboundVitrinoObject scratch;
    return table.FindByNummer(nummer, object ? object : &scratch);
}
