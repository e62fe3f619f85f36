#pragma once

#include "PaketObject.h"
#include "store/CNummernTabelle.h"

class VitrinoObject;

// The entries of one package in memory, in insertion order, never deleted, updated in place, and
// their links to the collection objects of the data file. Lookups take the first slot that matches;
// duplicates are kept. The entries live in a numbered table that finds them by "Nummer" and "Extern".
class PaketTabelle {
public:
    int GetCount() const { return m_entries.GetCount(); }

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

    int ReadAt(PaketObject& record, int slot) const { return m_entries.ReadAt(record, slot); }
    int Append(PaketObject& record) { return m_entries.Append(record); }
    // Writes the record back into its slot "Dnr"; the table grows by Append alone.
    int WriteAt(PaketObject& record);
    // The first slot whose value equals the one given, read into record if one is given; 0 if none.
    int FindByNummer(std::int32_t nummer, PaketObject* record) const {
        return m_entries.FindByNummer(nummer, record);
    }
    int FindByExtern(std::int32_t externNr, PaketObject* record) const {
        return m_entries.FindByExtern(externNr, record);
    }
    void Clear();

private:
    // "Nummer" is the catalogue id, "Extern" a record number of the data file.
    CNummernTabelle m_entries{CNummernTabelle::Lookup::ByNummerAndExtern, CNummernTabelle::Numbers::Spread};
    int m_neuCursor = 0;
    int m_neuEnd = 0;
};
