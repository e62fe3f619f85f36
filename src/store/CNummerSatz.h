#pragma once

#include "CDatensatz.h"

class CDatenDatei;

// A record with the two numbers its file assigns on append. 9 bytes on disk:
// "Belegt" (1), "Nummer" (4), "Extern" (4).
class CNummerSatz : public CDatensatz {
public:
    CNummerSatz() = default;
    CNummerSatz(const CNummerSatz&) = default;
    CNummerSatz& operator=(const CNummerSatz&) = default;

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;
    bool IsValid() const override;
    bool Repair() override;
    bool UsesSlotIndex() const override { return true; }
    const CNummerSatz* AsNummerSatz() const override { return this; }

    // The file this record lives in; none for records kept only in memory.
    virtual CDatenDatei* GetFile() const { return nullptr; }
    virtual void DescribeFields(CFeldAustausch& fields) const;
    virtual int Save();
    virtual int Add();
    // -1: delete this record; otherwise the record whose "Nummer" is n, writing only its first 9 bytes.
    virtual int Delete(std::int32_t n);

    int LoadSlot(std::int32_t slot);
    int LoadNext(bool includeFree);
    int LoadByNummer(std::int32_t nummer);
    int CountSlots() const;

    std::int32_t Nummer = 0; // identity inside its file; other records refer to it
    std::int32_t Extern = 0; // second number, assigned on append

protected:
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        CDatensatz::VisitFields(self, visit);
        visit(vitrino::field::Int32("Nummer", self.Nummer));
        visit(vitrino::field::Int32("Extern", self.Extern));
    }
};
