#pragma once

#include "RecordFields.h"

#include <cstdint>

class CNummerSatz;

// Root of every stored record: whether its slot is in use, and which slot it came from.
// Public fields carry their stored names.
class CDatensatz {
public:
    CDatensatz() = default;
    virtual ~CDatensatz() = default;

    virtual void Clear();
    virtual void Exchange(CDatenPuffer& buffer);
    virtual bool IsValid() const;
    // Brings out-of-range fields back into range; 1 when the record is usable afterwards.
    virtual bool Repair();
    // A record that wants to be written back after every read.
    virtual bool NeedsRewrite() const { return false; }
    // Whether the container keeps this record's "Nummer" in its slot index.
    virtual bool UsesSlotIndex() const { return false; }
    // The numbered part of the record, if it has one.
    virtual const CNummerSatz* AsNummerSatz() const { return nullptr; }

    std::int32_t Belegt = 0; // 1 = slot in use, 0 = free
    std::int32_t Dnr = 0;    // slot index: set on every read, decides where a write goes; not stored

protected:
    // The fields in slot order (see RecordFields.h); each class lists only the fields it adds.
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        visit(vitrino::field::Int8("Belegt", self.Belegt));
        visit(vitrino::field::NotStored("Dnr", self.Dnr, CFeldEintrag::UnsignedLong).ReadOnly());
    }

    CDatensatz(const CDatensatz&) = default;
    CDatensatz& operator=(const CDatensatz&) = default;
};
