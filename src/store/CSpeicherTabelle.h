#pragma once

#include <cstdint>
#include <vector>

class CDatensatz;
class CNummerSatz;

// Record slots in memory, in exactly the disk layout of a record file. The record size is fixed by
// the first record handed to the table; the table assigns no numbers. Every failure, memory
// exhaustion included, is a 0 result.
class CSpeicherTabelle {
public:
    static constexpr int kPrototypeBufferSize = 1024;

    int GetCount() const;
    int GetRecordSize() const { return m_recordSize; }
    int ReadAt(CDatensatz& record, int slot) const;
    // Writes into slot "Dnr", growing the table when needed.
    int WriteAt(CDatensatz& record);
    // "Belegt" := 1, "Dnr" := the slot count, then WriteAt.
    int Append(CDatensatz& record);
    // Delivers the used slots one after another; 0 at the end (and the next call starts over).
    int Next(CDatensatz& record);
    // The first used slot matching both numbers (-1 matches any), read into record if one is given.
    int Find(std::int32_t nummer, std::int32_t externNr, CNummerSatz* record) const;
    int FindByNummer(std::int32_t nummer, CNummerSatz* record) const { return Find(nummer, -1, record); }
    int FindByExtern(std::int32_t externNr, CNummerSatz* record) const { return Find(-1, externNr, record); }
    // Empties the table; the record size stays.
    void Clear();
    // The next Next returns 0 and starts over.
    void Stop() { m_stopRequest = true; }

    const std::uint8_t* GetData() const { return m_memory.data(); }

private:
    void DetermineRecordSize(CDatensatz& record);

    std::vector<std::uint8_t> m_memory;
    int m_cursor = 0;
    bool m_stopRequest = false;
    int m_recordSize = 0;
};
