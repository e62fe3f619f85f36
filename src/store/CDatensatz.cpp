/*
 * Base behaviour of a record: one field list drives the exchange, and Repair turns any nonzero
 * Belegt into 1.
 */
#include "CDatensatz.h"

void CDatensatz::Clear() {
    Belegt = 0;
    Dnr = 0;
}

void CDatensatz::Exchange(CDatenPuffer& buffer) {
    VisitFields(*this, vitrino::FieldExchange(buffer));
}

bool CDatensatz::IsValid() const { return Belegt == 0 || Belegt == 1; }

bool CDatensatz::Repair() {
    if (Belegt != 0)
        Belegt = 1;
    return true;
}
