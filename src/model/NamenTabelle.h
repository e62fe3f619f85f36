#pragma once

#include "RebuildTables.h"

#include <string>
#include <string_view>

class CNameSatz;
class VitrinoObject;

// The name table: one CNameSatz per used object, in object-file order, with "Nummer", "Typ" and
// "Name" of the object, "Symbol" := its "Anzahl" and "Extern" := its "Jahr" (0 in entries added
// later by AddName; the version-1 take-over reads both). Flagged for rebuild at program start.
extern vitrino::RebuiltTable g_namenTabelle;

namespace vitrino {

// The rebuild of the name table, fed the used objects of the object file in file order: it clears
// the flag and empties the table at once and appends an entry per object.
class NameRebuild {
public:
    NameRebuild();
    void Take(const VitrinoObject& object);
};

} // namespace vitrino

void RebuildNames();
// The first used entry whose "Name" equals name without regard to case and whose "Typ" is typ
// (-1: any kind). Rebuilds the table first when it is flagged. 1 if found.
int FindByName(std::string_view name, CNameSatz& entry, std::int32_t typ);
// "Name" of the entry of nummer; empty if there is none. Rebuilds the table first when it is flagged.
std::string GetNameOf(std::int32_t nummer);
// Appends the entry of a new object, with "Extern" 0.
int AddName(const VitrinoObject& object);
// Rewrites "Typ", "Name" and "Symbol" of the object's entry.
int UpdateName(const VitrinoObject& object);
// Frees the object's entry.
int RemoveName(const VitrinoObject& object);
