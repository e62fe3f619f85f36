#pragma once

#include <string>

namespace vitrino {

// The program's base directory: the working directory at first use, with a trailing "/", computed
// once per run. Every path of the program hangs off it.
const std::string& GetBaseDirectory();

// Forgets the computed directory, so that the next use takes the working directory again
// (tests and the tool's -C option change directory and then call this).
void ResetBaseDirectory();

} // namespace vitrino
