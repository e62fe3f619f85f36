/*
 * Keeps a table of names in step with the objects, so that a name or number is looked up without
 * reading the object file. The lookups rebuild a flagged table before they search, whereas adding,
 * updating and removing work on the table as it stands. One helper derives the contents of new and
 * changed entries.
 */
#include "NamenTabelle.h"

#include "ObjektKopien.h"
#include "VitrinoObject.h"
#include "text/CaseFold.h"

vitrino::RebuiltTable g_namenTabelle;

namespace {

// The object's own CNameSatz part, with "Symbol" := "Anzahl"; the object as the file holds it.
CNameSatz EntryOf(const VitrinoObject& object, std::int32_t externNr) {
    CNameSatz entry(object);
    entry.Symbol = object.Anzahl;
    entry.Extern = externNr;
    return entry;
}

} // namespace

namespace vitrino {

NameRebuild::NameRebuild() {
    g_namenTabelle.SetNeedsRebuild(false);
    g_namenTabelle.Clear();
}

void NameRebuild::Take(const VitrinoObject& object) {
    CNameSatz entry = EntryOf(object, object.Jahr);
    g_namenTabelle.Append(entry);
}

} // namespace vitrino

void RebuildNames() {
    vitrino::NameRebuild rebuild;
    vitrino::ForEachStoredObject([&](const VitrinoObject& object) { rebuild.Take(object); });
}

int FindByName(std::string_view name, CNameSatz& entry, std::int32_t typ) {
    if (g_namenTabelle.NeedsRebuild())
        RebuildNames();
    // A scan of its own: leaves the table's iteration alone for whoever runs it.
    CNameSatz candidate;
    for (int slot = 0; slot < g_namenTabelle.GetCount(); ++slot) {
        // A slot that cannot be read ends the search as not found, even if a later one would
        // match; entry is then left untouched.
        if (!g_namenTabelle.ReadAt(candidate, slot))
            return 0;
        if (candidate.Belegt == 1 && (typ == -1 || candidate.Typ == typ) &&
            vitrino::EqualsIgnoringCase(candidate.GetName(), name)) {
            entry = candidate;
            return 1;
        }
    }
    return 0;
}

std::string GetNameOf(std::int32_t nummer) {
    if (g_namenTabelle.NeedsRebuild())
        RebuildNames();
    CNameSatz entry;
    return g_namenTabelle.FindByNummer(nummer, &entry) ? entry.GetName() : std::string();
}

int AddName(const VitrinoObject& object) {
    // StoredCopy passes the object through a store and a load, so the name is taken in the form a
    // rebuild would read from the file.
    CNameSatz entry = EntryOf(StoredCopy(object), 0);
    return g_namenTabelle.Append(entry);
}

int UpdateName(const VitrinoObject& object) {
    CNameSatz entry;
    if (!g_namenTabelle.FindByNummer(object.Nummer, &entry))
        return 0;
    const CNameSatz changed = EntryOf(StoredCopy(object), entry.Extern);
    // Only these three fields are taken over; Extern keeps what the entry had, the year from a
    // rebuild or 0 from AddName.
    entry.Typ = changed.Typ;
    entry.SetName(changed.GetName());
    entry.Symbol = changed.Symbol;
    return g_namenTabelle.WriteAt(entry);
}

int RemoveName(const VitrinoObject& object) {
    CNameSatz entry;
    if (!g_namenTabelle.FindByNummer(object.Nummer, &entry))
        return 0;
    // The slot stays in the table marked unused, and FindByName passes over it.
    entry.Belegt = 0;
    return g_namenTabelle.WriteAt(entry);
}
