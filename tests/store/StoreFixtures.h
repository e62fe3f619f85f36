#pragma once

#include "store/CDatenDatei.h"
#include "store/CNameSatz.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace vitrino::test {

// A record file of CNameSatz slots (53 bytes) at a path of the test's choosing, with the slot index on.
class NameFile : public CDatenDatei {
public:
    explicit NameFile(std::string path, int controlSize = 53) {
        SetControlSize(controlSize);
        CNameSatz prototype;
        Define(prototype, 64, std::move(path));
        SetIndexMode(true);
    }
};

struct Slot {
    std::int32_t belegt;
    std::int32_t nummer;
    std::int32_t externNr;
    const char* name = "";
};

// The 53 bytes of a CNameSatz slot.
std::vector<unsigned char> SlotBytes(const Slot& slot);
void WriteSlots(const std::string& path, const std::vector<Slot>& slots);

} // namespace vitrino::test
