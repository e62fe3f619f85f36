#pragma once

#include "store/CNummernTabelle.h"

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

} // namespace vitrino

// Rebuilds the tally table and then the name table, as RebuildTallies() followed by RebuildNames()
// would, from a single pass over the object file: what start-up and the catalogue merge run.
void RebuildTables();
