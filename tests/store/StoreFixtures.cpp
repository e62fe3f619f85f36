/*
 * Builds record files from short slot descriptions by letting CNameSatz write its own bytes, so
 * they follow its layout. Slots are joined in vector order without gaps: slot 2 starts at byte
 * 106. Values go in unchecked and unrepaired.
 */
#include "StoreFixtures.h"

#include "store/CDatenPuffer.h"

namespace vitrino::test {

std::vector<unsigned char> SlotBytes(const Slot& slot) {
    CNameSatz record;
    record.Belegt = slot.belegt;
    record.Nummer = slot.nummer;
    record.Extern = slot.externNr;
    record.SetName(slot.name);
    CDatenPuffer buffer(53, CDatenPuffer::Store);
    record.Exchange(buffer);
    return {buffer.GetData(), buffer.GetData() + buffer.GetPosition()};
}

void WriteSlots(const std::string& path, const std::vector<Slot>& slots) {
    std::vector<unsigned char> bytes;
    for (const Slot& slot : slots) {
        const std::vector<unsigned char> one = SlotBytes(slot);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    WriteAllBytes(path, bytes);
}

} // namespace vitrino::test
