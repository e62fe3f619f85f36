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
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (smaller(order[j], order[i]))
                std::swap(order[i], order[j]);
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
