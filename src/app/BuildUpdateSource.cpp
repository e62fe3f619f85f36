/*
 * Hands out the update address and key fixed at compile time.
 */
#include "BuildUpdateSource.h"

namespace vitrino {

UpdateSource BuildUpdateSource() {
    return {VITRINO_UPDATE_URL, VITRINO_UPDATE_KEY};
}

} // namespace vitrino
