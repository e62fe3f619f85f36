#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "VitrinoObject.h"

class CNummernTabelle;

// The object as the file would give it back: every field cut to its stored width and form.
UnboundVitrinoObject StoredCopy(const VitrinoObject& object);

// Memory tables of object copies, as the lists and statistics views keep them.

// Puts a copy of every stored field of the object into the table: over the entry of the same
// "Nummer" when replace is set and there is one, else appended.
int PutCopy(CNummernTabelle& table, const VitrinoObject& object, bool replace);
struct JahrUndNummer {
    std::int32_t jahr = 0;
    std::int32_t nummer = 0;
};
// The positions of keys in the order SortByYearAndNumber leaves them, so that lists kept outside a
// table come out exactly as the table would.
std::vector<std::size_t> YearAndNumberOrder(const std::vector<JahrUndNummer>& keys);

// Orders the slots by "Jahr", then "Anzahl" (the series number): the pairwise exchange of slots
// i < j whenever slot j is smaller, with the order of equal keys that exchange leaves.
void SortByYearAndNumber(CNummernTabelle& table);
// The copy of nummer, read into object if one is given. 1 if found.
int FindCopy(const CNummernTabelle& table, std::int32_t nummer, VitrinoObject* object);
