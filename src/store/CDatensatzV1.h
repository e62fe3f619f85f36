#pragma once

#include "CDatensatz.h"

// The record head of the version-1 program's files: "Belegt", three padding bytes, then the slot
// number the old program stored, which becomes "Dnr" when loading instead of the slot position.
class CDatensatzV1 : public CDatensatz {
public:
    void Exchange(CDatenPuffer& buffer) override;

protected:
    // A list of its own: here the slot holds "Dnr".
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        visit(vitrino::field::Int8("Belegt", self.Belegt));
        visit(vitrino::field::Padding<3>());
        visit(vitrino::field::Int32("Dnr", self.Dnr));
    }
};
