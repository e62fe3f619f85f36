#include "ObjektKopien.h"

#include "store/CDatenPuffer.h"
#include "store/CNummernTabelle.h"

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

void SortByYearAndNumber(CNummernTabelle& table) {
    // The exchanges run on the keys in memory; each slot is then read and written once.
    struct Key {
        std::int32_t jahr;
        std::int32_t anzahl;
        int slot;
    };
    std::vector<UnboundVitrinoObject> copies(static_cast<std::size_t>(table.GetCount()));
    std::vector<Key> keys;
    keys.reserve(copies.size());
    for (int slot = 0; slot < table.GetCount(); ++slot) {
        UnboundVitrinoObject& copy = copies[static_cast<std::size_t>(slot)];
        if (!table.ReadAt(copy, slot))
            return;
        keys.push_back({copy.Jahr, copy.Anzahl, slot});
    }
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            if (keys[j].jahr < keys[i].jahr ||
                (keys[j].jahr == keys[i].jahr && keys[j].anzahl < keys[i].anzahl))
                std::swap(keys[i], keys[j]);
    for (std::size_t target = 0; target < keys.size(); ++target) {
        if (keys[target].slot == static_cast<int>(target))
            continue;
        UnboundVitrinoObject& moved = copies[static_cast<std::size_t>(keys[target].slot)];
        moved.Dnr = static_cast<int>(target);
        table.WriteAt(moved);
    }
}

int FindCopy(const CNummernTabelle& table, std::int32_t nummer, VitrinoObject* object) {
    UnboundVitrinoObject scratch;
    return table.FindByNummer(nummer, object ? object : &scratch);
}
