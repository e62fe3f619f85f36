#pragma once

namespace vitrino {

// Prepares the operating system's component services the program uses; false when they cannot be
// used and the program must end. Nothing needs preparing on Linux.
bool InitializeComponentSystem();

} // namespace vitrino
