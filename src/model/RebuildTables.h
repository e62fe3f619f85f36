#pragma once

#include "store/CNummernTabelle.h"

#include <functional>

class VitrinoObject;

namespace vitrino {

// A numbered table built from the object file, with the flag that says it must be built anew before
// its next use (set at program start).
class RebuiltTable : public CNummernTabelle {
public:
    bool NeedsRebuild() const { return m_needsRebuild; }
    void SetNeedsRebuild(bool needed) { m_needsRebuild = needed; }

private:
    bool m_needsRebuild = true;
};

// Feeds every used object of the object file to take, in file order. The rebuilds read through
// this pass of their own rather than LoadNext: a reader may find its table flagged inside another
// LoadNext loop, and a rebuild on that loop's cursor would end it (or move it) under the caller.
void ForEachStoredObject(const std::function<void(const VitrinoObject&)>& take);

} // namespace vitrino

// Rebuilds the tally table and then the name table, as RebuildTallies() followed by RebuildNames()
// would, from a single pass over the object file: what start-up and the catalogue merge run.
void RebuildTables();
