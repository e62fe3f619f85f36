#include "CDatensatzV1.h"

#include "CDatenPuffer.h"

void CDatensatzV1::Exchange(CDatenPuffer& buffer) {
    buffer.Int8(Belegt);
    std::uint8_t padding[3] = {0, 0, 0}; // written as zero, dropped when loading
    buffer.Bytes(padding, 3);
    buffer.Int32(Dnr);
}
