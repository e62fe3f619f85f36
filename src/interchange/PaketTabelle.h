#pragma once

#include "FirstSlotIndex.h"
#include "PaketObject.h"
#include "store/CSpeicherTabelle.h"

#include <string>

class VitrinoObject;

// The entries of one package in memory, in insertion order, never deleted, updated in place, and
// their links to the collection objects of the data file. Lookups take the first slot that matches;
// duplicates are kept. The slots are those of a CSpeicherTabelle; appends and writes go through this
// class only, so that the indexes by "Nummer" and "Extern" stay true.
class PaketTabelle : private CSpeicherTabelle {
public:
    using CSpeicherTabelle::GetCount;

    // Empties the table and reads the package file; false when it cannot be opened (or memory runs
    // out), whatever its lines held otherwise.
    bool LoadPaket(const std::string& path);
    // Replaces the file at path with the table in package layout; false when it cannot be written.
    bool SavePaket(const std::string& path) const;

    // Appends a collection object as an entry, its parent's record number translated into the
    // parent entry's catalogue id when the parent was added before.
    void AddObject(const VitrinoObject& object);
    // Links a collection object to the entry with its catalogue id and brings the entry's picture
    // (when the object has none) and value into it; true when the object changed and must be saved.
    bool LinkObject(VitrinoObject& object);
    int CountNeu() const;
    // Starts a pass of NextNeu at the first slot, up to the slots there are now.
    void ResetNeu();
    // Fills out from the next unlinked entry of that kind (any kind when negative); false at the end.
    bool NextNeu(int kind, VitrinoObject& out);

    int ReadAt(PaketObject& record, int slot) const { return CSpeicherTabelle::ReadAt(record, slot); }
    int Append(PaketObject& record);
    // Writes the record back into its slot "Dnr".
    int WriteAt(PaketObject& record);
    // The first slot whose value equals the one given, read into record if one is given; 0 if none.
    int FindByNummer(std::int32_t nummer, PaketObject* record) const;
    int FindByExtern(std::int32_t externNr, PaketObject* record) const;
    void Clear();

private:
    int ReadFound(int slot, PaketObject* record) const;

    vitrino::FirstSlotIndex m_byNummer;
    vitrino::FirstSlotIndex m_byExtern;
    int m_neuCursor = 0;
    int m_neuEnd = 0;
};
