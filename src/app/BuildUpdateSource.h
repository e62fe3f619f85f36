#pragma once

#include "interchange/InternetUpdate.h"

namespace vitrino {

// Where this build's internet update looks and the key it trusts, as the maintainer configured the
// build (VITRINO_UPDATE_URL, VITRINO_UPDATE_KEY). Deliberately no setting: a settings file travels with
// backups, and a key read from it would let any such file choose what the program installs.
UpdateSource BuildUpdateSource();

} // namespace vitrino
