#include "RecalculateIds.h"

#include "CObjektDatei.h"
#include "VitrinoObject.h"

#include <unordered_map>
#include <unordered_set>

namespace {

constexpr std::int32_t kIdStep = 100;

bool IsBlockHolder(const VitrinoObject& object) {
    return object.Typ == TypKategorie || object.Typ == TypSerie;
}

// How many ids each category and series must keep free behind its own for the figure items that
// follow it in the file, by its "Nummer"; and how many items meet no such parent before them (their
// ids are their running numbers alone, below the first block).
struct BlockSizes {
    std::unordered_map<std::int32_t, std::int32_t> items;
    std::int32_t unattached = 0;
    bool complete = false;
};

BlockSizes CountBlockSizes() {
    BlockSizes sizes;
    std::unordered_set<std::int32_t> seen;
    VitrinoObject object;
    while (object.LoadNext(false)) {
        if (IsBlockHolder(object))
            seen.insert(object.Nummer);
        else if (seen.contains(object.Parent))
            ++sizes.items[object.Parent];
        else
            ++sizes.unattached;
    }
    sizes.complete = g_objektDatei.LastPassComplete();
    return sizes;
}

// The first multiple of the step above the last id of the block before.
std::int32_t NextBlockId(std::int32_t lastIdBefore) {
    return (lastIdBefore / kIdStep + 1) * kIdStep;
}

} // namespace

// The numbering of every file that gave unique ids stays as it was: blocks 100 apart, items numbered
// on after their parent's id in file order. A parent with 100 items or more pushes the next block
// further up, and items of interleaved series each go on counting in their own block, so no id is
// given twice.
int RecalculateIds() {
    const BlockSizes sizes = CountBlockSizes();
    if (!sizes.complete) // block sizes from part of the file could give ids twice
        return 0;
    std::unordered_map<std::int32_t, std::int32_t> newIdOf; // "Nummer" of a category or series -> new id
    std::unordered_map<std::int32_t, std::int32_t> running; // parent id (0: none) -> items numbered
    std::int32_t lastId = sizes.unattached;
    VitrinoObject object;
    while (object.LoadNext(false)) {
        if (IsBlockHolder(object)) {
            object.id = NextBlockId(lastId);
            object.Save();
            const auto items = sizes.items.find(object.Nummer);
            lastId = object.id + (items != sizes.items.end() ? items->second : 0);
            newIdOf.try_emplace(object.Nummer, object.id); // the first holder of a number wins
            continue;
        }
        const auto parent = newIdOf.find(object.Parent);
        const std::int32_t parentId = parent != newIdOf.end() ? parent->second : 0;
        if (object.Typ == TypFigur)
            object.SerienFigur = 1;
        object.id = parentId + ++running[parentId];
        object.Save();
    }
    return 1;
}
