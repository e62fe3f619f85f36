#include "RecalculateIds.h"

#include "VitrinoObject.h"

#include <unordered_map>

int RecalculateIds() {
    std::unordered_map<std::int32_t, std::int32_t> newIdOf; // "Nummer" of a category or series -> new id
    std::int32_t counter = 0;
    std::int32_t lastParentId = 0;
    std::int32_t running = 0;
    VitrinoObject object;
    while (object.LoadNext(false)) {
        if (object.Typ == TypKategorie || object.Typ == TypSerie) {
            counter += 100;
            object.id = counter;
            object.Save();
            newIdOf.try_emplace(object.Nummer, counter); // the first holder of a number wins
            continue;
        }
        const auto parent = newIdOf.find(object.Parent);
        const std::int32_t parentId = parent != newIdOf.end() ? parent->second : 0;
        if (parentId != lastParentId) {
            lastParentId = parentId;
            running = 0;
        }
        ++running;
        if (object.Typ == TypFigur)
            object.SerienFigur = 1;
        object.id = parentId + running;
        object.Save();
    }
    return 1;
}
