#pragma once

#include "NummerIndex.h"
#include "store/CSpeicherTabelle.h"

#include <cstdint>

class CNummerSatz;

// A memory table of numbered records that finds a "Nummer" without scanning its slots: beside the
// slots it keeps which used slot holds which "Nummer". Changes go through this class only, so the
// index cannot drift from the slots; reads are those of the plain table. It also carries the
// needs-rebuild flag of a table that is built from the object file.
class CNummernTabelle : private CSpeicherTabelle {
public:
    using CSpeicherTabelle::GetCount;
    using CSpeicherTabelle::GetData;
    using CSpeicherTabelle::GetRecordSize;
    using CSpeicherTabelle::Next;
    using CSpeicherTabelle::ReadAt;
    using CSpeicherTabelle::Stop;

    // "Belegt" := 1, "Dnr" := the slot count, then WriteAt.
    int Append(CNummerSatz& record);
    // Writes into slot "Dnr", growing the table when needed.
    int WriteAt(CNummerSatz& record);
    // The first used slot at or after fromSlot that holds nummer, read into record if one is given.
    int FindByNummer(std::int32_t nummer, CNummerSatz* record, int fromSlot = 0) const;
    // Empties the table; the record size and the flag stay.
    void Clear();

    bool NeedsRebuild() const { return m_needsRebuild; }
    void SetNeedsRebuild(bool needed) { m_needsRebuild = needed; }

private:
    vitrino::NummerIndex m_index;
    bool m_needsRebuild = true;
};
