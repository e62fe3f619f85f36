#pragma once

class VitrinoObject;

namespace vitrino {

// The collection's changes: each writes the record and then brings the tally and name tables along,
// so they keep holding what a rebuild of the object file would give. Each returns whether the
// record was written; when it was not, the tables are left as the file still has them. Inside an
// open ChangeStep each is recorded there, so that the collector can take it back.

// Appends a new object. When the append fails (another program holds the file, the disk is full),
// the collector is told and may try again, so that what was typed is not lost without a word.
bool AddObject(VitrinoObject& object);
// Writes a changed object; before is the object as it was loaded.
bool SaveObject(const VitrinoObject& before, VitrinoObject& after);
// Frees the object's slot.
bool DeleteObject(VitrinoObject& object);

} // namespace vitrino
