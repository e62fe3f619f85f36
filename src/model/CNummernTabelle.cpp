/*
 * Pairs the slots of a memory table with an index of their numbers: a write goes to the slots
 * first and to the index only when that succeeded, and a lookup asks the index before it reads a
 * slot.
 */
#include "CNummernTabelle.h"

#include "store/CNummerSatz.h"

int CNummernTabelle::Append(CNummerSatz& record) {
    record.Belegt = 1;
    record.Dnr = GetCount();
    return WriteAt(record);
}

int CNummernTabelle::WriteAt(CNummerSatz& record) {
    if (record.Dnr < 0 || !CSpeicherTabelle::WriteAt(record))
        return 0;
    // Slots the write skipped over are free and zero.
    while (m_index.Count() < record.Dnr)
        m_index.SetFree(m_index.Count());
    // A record whose "Belegt" is not 1 keeps its slot but is no longer found by its number.
    if (record.Belegt == 1)
        m_index.SetUsed(record.Dnr, record.Nummer);
    else
        m_index.SetFree(record.Dnr);
    return 1;
}

int CNummernTabelle::FindByNummer(std::int32_t nummer, CNummerSatz* record, int fromSlot) const {
    const int slot = m_index.FirstHolder(nummer, fromSlot);
    if (slot < 0)
        return 0;
    return record ? ReadAt(*record, slot) : 1;
}

void CNummernTabelle::Clear() {
    CSpeicherTabelle::Clear();
    m_index.Clear();
}
