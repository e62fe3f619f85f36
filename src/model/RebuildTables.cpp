#include "RebuildTables.h"

#include "NamenTabelle.h"
#include "SummenTabelle.h"
#include "VitrinoObject.h"

void RebuildTables() {
    vitrino::TallyRebuild tallies;
    vitrino::NameRebuild names;
    VitrinoObject object;
    while (object.LoadNext(false)) {
        tallies.Take(object);
        names.Take(object);
    }
    tallies.Finish();
}
