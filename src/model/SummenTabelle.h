#pragma once

#include "CSummenSatz.h"
#include "RebuildTables.h"

#include <functional>
#include <unordered_map>
#include <vector>

class VitrinoObject;

// The tally table: one CSummenSatz per series and per category, built from the object file (the
// series in file order, then the categories in file order) and kept current by the incremental
// operations below, which leave it as a rebuild would make it (entries of new or deleted series and
// categories aside: those are appended and freed in place). Flagged for rebuild at program start.
extern vitrino::RebuiltTable g_summenTabelle;

void RebuildTallies();
namespace vitrino {

// The rebuild of the tally table, fed the used objects of the object file in file order: it clears
// the flag and empties the table at once and fills it in Finish. The figure items are summed by
// their "Parent" as they come and given to their series only then, when every series is known, so
// one pass over the file does.
class TallyRebuild {
public:
    TallyRebuild();
    void Take(const VitrinoObject& object);
    void Finish();

private:
    std::vector<CSummenSatz> m_series;
    std::vector<CSummenSatz> m_categories;
    std::unordered_map<std::int32_t, CSummenSatz> m_figuresOf; // by "Parent"
};

} // namespace vitrino

// The entry of a series or category; rebuilds the table first when it is flagged. 1 if found.
int GetTally(std::int32_t nummer, CSummenSatz& entry);
// Every used entry in table order, a series' with "Typ" TypSerie, a category's with TypKategorie;
// rebuilds the table first when it is flagged.
void ForEachTally(const std::function<void(const CSummenSatz&)>& visit);
// A new object: a figure item counts into its series' and category's entries (skipped where an entry
// is missing); a series or category gets an entry with all sums 0. 1 when something was changed.
int AddToTallies(const VitrinoObject& object);
// The exact reverse of AddToTallies; a series' or category's entry is freed. 1 when something was changed.
int RemoveFromTallies(const VitrinoObject& object);
// After a change of an object from oldObject to newObject. 1 when something was changed.
int UpdateTallies(const VitrinoObject& oldObject, const VitrinoObject& newObject);
