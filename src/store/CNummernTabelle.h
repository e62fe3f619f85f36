#pragma once

#include "CSpeicherTabelle.h"
#include "FirstHolderIndex.h"

#include <cstdint>
#include <optional>

class CDatensatz;
class CNummerSatz;

// A memory table of numbered records that finds a "Nummer" (and, if asked for, an "Extern") without
// a pass over its slots: beside the slots it keeps which used slot holds which number. Changes go
// through this class only, so the indexes cannot drift from the slots; reads are those of the plain
// table. Every failure, memory exhaustion included, is a 0 result that leaves the table as it was.
class CNummernTabelle {
public:
    enum class Lookup { ByNummer, ByNummerAndExtern };
    // Dense: the numbers a file assigns, small and close together; Spread: far apart (catalogue ids).
    enum class Numbers { Dense, Spread };

    explicit CNummernTabelle(Lookup lookup = Lookup::ByNummer, Numbers nummern = Numbers::Dense);

    int GetCount() const { return m_slots.GetCount(); }
    int GetRecordSize() const { return m_slots.GetRecordSize(); }
    const std::uint8_t* GetData() const { return m_slots.GetData(); }
    int ReadAt(CDatensatz& record, int slot) const { return m_slots.ReadAt(record, slot); }
    // Delivers the used slots one after another; 0 at the end (and the next call starts over).
    int Next(CDatensatz& record) { return m_slots.Next(record); }
    // The next Next returns 0 and starts over.
    void Stop() { m_slots.Stop(); }

    // "Belegt" := 1, "Dnr" := the slot count, then WriteAt.
    int Append(CNummerSatz& record);
    // Writes into slot "Dnr", growing the table when needed; slots skipped over are free and zero.
    int WriteAt(CNummerSatz& record);
    // The first used slot at or after fromSlot that holds nummer, read into record if one is given.
    int FindByNummer(std::int32_t nummer, CNummerSatz* record, int fromSlot = 0) const;
    // The first used slot that holds externNr; always 0 in a table made without that lookup.
    int FindByExtern(std::int32_t externNr, CNummerSatz* record) const;
    // Empties the table; the record size stays.
    void Clear();

private:
    int ReadFound(int slot, CNummerSatz* record) const;

    CSpeicherTabelle m_slots;
    vitrino::FirstHolderIndex m_byNummer;
    std::optional<vitrino::FirstHolderIndex> m_byExtern;
};
