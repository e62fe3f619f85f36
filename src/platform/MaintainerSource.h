#pragma once

#include <string>

namespace vitrino {

// The maintainer's source directory, with a trailing "/": $VITRINO_SOURCE_DIR, by default
// $HOME/source/vitrino3/. The version file and the maintainer's packages live below it, and working
// in it makes the program warn instead of merging the catalogue.
std::string GetMaintainerSourceDirectory();

} // namespace vitrino
