// The libFuzzer entry of one target, chosen when compiled (VITRINO_FUZZ_TARGET).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vitrino::fuzz::VITRINO_FUZZ_TARGET(data, size);
}
