/*
 * Reports success at once, so a caller's failure path is never taken.
 */
#include "ComponentSystem.h"

namespace vitrino {

bool InitializeComponentSystem() {
    return true;
}

} // namespace vitrino
