#pragma once

#include "CDatensatz.h"

// The record head of the version-1 program's files: "Belegt", three padding bytes, then the slot
// number the old program stored, which becomes "Dnr" when loading instead of the slot position.
class CDatensatzV1 : public CDatensatz {
public:
    void Exchange(CDatenPuffer& buffer) override;
};
