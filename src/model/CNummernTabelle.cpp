#include "CNummernTabelle.h"

#include "store/CNummerSatz.h"

#include <limits>

namespace {

// The index entry of a free slot. A "Nummer" below -1 does not survive a record's repair, so no
// used entry holds it.
constexpr std::int32_t kFreeSlot = std::numeric_limits<std::int32_t>::min();

} // namespace

int CNummernTabelle::Append(CNummerSatz& record) {
    record.Belegt = 1;
    record.Dnr = GetCount();
    return WriteAt(record);
}

int CNummernTabelle::WriteAt(CNummerSatz& record) {
    if (record.Dnr < 0 || !CSpeicherTabelle::WriteAt(record))
        return 0;
    // Slots the write skipped over are free and zero.
    CNummerSatz gap;
    for (gap.Dnr = m_index.Count(); gap.Dnr < record.Dnr; ++gap.Dnr)
        IndexSlot(gap);
    IndexSlot(record);
    return 1;
}

void CNummernTabelle::IndexSlot(const CNummerSatz& record) {
    m_index.Set(record.Dnr, record.Belegt == 1 ? record.Nummer : kFreeSlot);
}

int CNummernTabelle::FindByNummer(std::int32_t nummer, CNummerSatz* record, int fromSlot) const {
    if (nummer == kFreeSlot)
        return 0;
    int slot = m_index.FirstEntryOf(nummer);
    if (slot < 0)
        return 0;
    if (slot < fromSlot) {
        // Only a duplicate "Nummer" gets here.
        CNummerSatz head;
        for (slot = fromSlot; slot < GetCount(); ++slot)
            if (ReadAt(head, slot) && head.Belegt == 1 && head.Nummer == nummer)
                break;
        if (slot >= GetCount())
            return 0;
    }
    return record ? ReadAt(*record, slot) : 1;
}

void CNummernTabelle::Clear() {
    CSpeicherTabelle::Clear();
    m_index.Clear();
}
