/*
 * Keeps a slot table and one or two number indexes in step. WriteAt reserves index memory, writes
 * the slot and then updates the indexes; the finders ask an index for a slot number and read the
 * record from there.
 */
#include "CNummernTabelle.h"

#include "CNummerSatz.h"

#include <new>

namespace {

// A record whose "Belegt" is not 1 holds no number. Writing one therefore takes the slot's former
// number out of the index, and the finders no longer see that slot.
std::optional<std::int32_t> HeldIfUsed(const CNummerSatz& record, std::int32_t value) {
    return record.Belegt == 1 ? std::optional(value) : std::nullopt;
}

} // namespace

CNummernTabelle::CNummernTabelle(Lookup lookup, Numbers nummern)
    : m_byNummer(nummern == Numbers::Spread ? 0 : vitrino::FirstHolderIndex::kDenseLimit) {
    if (lookup == Lookup::ByNummerAndExtern)
        m_byExtern.emplace();
}

int CNummernTabelle::Append(CNummerSatz& record) {
    record.Belegt = 1;
    record.Dnr = GetCount();
    return WriteAt(record);
}

int CNummernTabelle::WriteAt(CNummerSatz& record) {
    // Has to come before the Reserve calls, which use the slot number as a vector index.
    if (record.Dnr < 0)
        return 0;
    const std::optional<std::int32_t> nummer = HeldIfUsed(record, record.Nummer);
    const std::optional<std::int32_t> externNr = HeldIfUsed(record, record.Extern);
    // Every allocation first, so that the slot and both indexes change together or not at all.
    try {
        m_byNummer.Reserve(record.Dnr, nummer);
        if (m_byExtern)
            m_byExtern->Reserve(record.Dnr, externNr);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // If the slot is refused, the indexes have not been given the new numbers and keep their old
    // answers.
    if (!m_slots.WriteAt(record))
        return 0;
    m_byNummer.Set(record.Dnr, nummer);
    if (m_byExtern)
        m_byExtern->Set(record.Dnr, externNr);
    return 1;
}

int CNummernTabelle::FindByNummer(std::int32_t nummer, CNummerSatz* record, int fromSlot) const {
    return ReadFound(m_byNummer.FirstHolder(nummer, fromSlot), record);
}

int CNummernTabelle::FindByExtern(std::int32_t externNr, CNummerSatz* record) const {
    return m_byExtern ? ReadFound(m_byExtern->FirstHolder(externNr), record) : 0;
}

void CNummernTabelle::Clear() {
    m_slots.Clear();
    m_byNummer.Clear();
    if (m_byExtern)
        m_byExtern->Clear();
}

// Without a record the index alone answers, so a mere test for existence reads no slot.
int CNummernTabelle::ReadFound(int slot, CNummerSatz* record) const {
    if (slot < 0)
        return 0;
    return record ? ReadAt(*record, slot) : 1;
}
