#include "CDatensatz.h"

#include "CDatenPuffer.h"

void CDatensatz::Clear() {
    Belegt = 0;
    Dnr = 0;
}

void CDatensatz::Exchange(CDatenPuffer& buffer) { buffer.Int8(Belegt); }

bool CDatensatz::IsValid() const { return Belegt == 0 || Belegt == 1; }

bool CDatensatz::Repair() {
    if (Belegt != 0)
        Belegt = 1;
    return true;
}
