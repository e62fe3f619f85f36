/*
 * Stores records back to back in one byte vector, slot n starting at n times the record size. The
 * first record given to WriteAt, Append or Next fixes that size, and Exchange then moves the
 * fields between a record and its slot. ReadAt and Find never fix it, so on a new table they
 * simply give 0.
 */
#include "CSpeicherTabelle.h"

#include "CDatenPuffer.h"
#include "CNummerSatz.h"

#include <new>

int CSpeicherTabelle::GetCount() const {
    return m_recordSize > 0 ? static_cast<int>(m_memory.size() / static_cast<std::size_t>(m_recordSize)) : 0;
}

void CSpeicherTabelle::DetermineRecordSize(CDatensatz& record) {
    if (m_recordSize > 0)
        return;
    // The size is measured by storing the record into a scratch buffer and taking the end
    // position, 9 for a plain numbered record. Later records of another class do not change it.
    CDatenPuffer prototype(kPrototypeBufferSize, CDatenPuffer::Store);
    record.Exchange(prototype);
    m_recordSize = prototype.GetPosition();
}

int CSpeicherTabelle::ReadAt(CDatensatz& record, int slot) const {
    if (m_recordSize <= 0 || slot < 0 || slot >= GetCount())
        return 0;
    CDatenPuffer loaded(m_memory.data() + std::size_t(slot) * std::size_t(m_recordSize), m_recordSize);
    record.Dnr = slot;
    record.Exchange(loaded);
    return 1;
}

int CSpeicherTabelle::WriteAt(CDatensatz& record) {
    DetermineRecordSize(record);
    if (m_recordSize <= 0 || record.Dnr < 0)
        return 0;
    // With 53-byte records and one slot in use, writing "Dnr" 2 starts at 106 and grows the vector
    // from 53 to 159 bytes. The count goes from 1 to 3, and slot 1 is all zero and so free.
    // Writing to an existing slot never shortens the vector.
    const std::size_t position = std::size_t(record.Dnr) * std::size_t(m_recordSize);
    try {
        if (m_memory.size() < position + std::size_t(m_recordSize))
            m_memory.resize(position + std::size_t(m_recordSize), 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Straight into the slot: a record that writes fewer bytes leaves the rest of the slot as it was.
    CDatenPuffer stored(m_memory.data() + position, m_recordSize, CDatenPuffer::Store);
    record.Exchange(stored);
    return 1;
}

int CSpeicherTabelle::Append(CDatensatz& record) {
    DetermineRecordSize(record);
    record.Belegt = 1;
    record.Dnr = GetCount();
    return WriteAt(record);
}

int CSpeicherTabelle::Next(CDatensatz& record) {
    DetermineRecordSize(record);
    // A caller that leaves a pass early needs this, or the next pass would go on from m_cursor.
    // The request is used up by one call, which leaves the record unread.
    if (m_stopRequest) {
        m_cursor = 0;
        m_stopRequest = false;
        return 0;
    }
    while (m_cursor < GetCount()) {
        if (!ReadAt(record, m_cursor++))
            break;
        if (record.Belegt == 1)
            return 1;
    }
    m_cursor = 0;
    return 0;
}

int CSpeicherTabelle::Find(std::int32_t nummer, std::int32_t externNr, CNummerSatz* record) const {
    // Each slot is checked through this small head, so the caller's record is touched only on a
    // match. If both numbers are -1, the first used slot matches.
    CNummerSatz head;
    for (int slot = 0; slot < GetCount(); ++slot) {
        if (!ReadAt(head, slot))
            return 0;
        if (head.Belegt == 1 && (nummer == -1 || head.Nummer == nummer) && (externNr == -1 || head.Extern == externNr))
            return record ? ReadAt(*record, slot) : 1;
    }
    return 0;
}

void CSpeicherTabelle::Clear() {
    m_memory.clear();
    m_cursor = 0;
    m_stopRequest = false; // a stop asked of the old contents must not end the first pass over the new
}
