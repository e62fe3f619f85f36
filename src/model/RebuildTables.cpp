/*
 * Walks the object file with one VitrinoObject that is reused for every record, so a callback must
 * copy whatever it wants to keep.
 */
#include "RebuildTables.h"

#include "CObjektDatei.h"
#include "NamenTabelle.h"
#include "SummenTabelle.h"
#include "VitrinoObject.h"

namespace vitrino {

void ForEachStoredObject(const std::function<void(const VitrinoObject&)>& take) {
    VitrinoObject object;
    g_objektDatei.ReadAll(object, [&] { take(object); });
}

} // namespace vitrino

void RebuildTables() {
    vitrino::TallyRebuild tallies;
    vitrino::NameRebuild names;
    vitrino::ForEachStoredObject([&](const VitrinoObject& object) {
        tallies.Take(object);
        names.Take(object);
    });
    // Until this call the tally table stays empty, as figures may precede their series in the
    // file.
    tallies.Finish();
}
