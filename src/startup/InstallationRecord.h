#pragma once

#include <string>

namespace vitrino {

// The registry values by which the program and later updates know the installation. Every write is
// checked: at the first that fails the user is told which settings file could not be written, and
// the result is false.

// After an update: the program merges its package at its next start ("Update") and this setup's data
// version is recorded ("Version").
bool RecordUpdate();

// After a new installation: as after an update, then directory (ending in "/") becomes the
// installation ("Path"). The path goes last, so that no installation is registered without the rest.
bool RecordInstallation(const std::string& directory);

// The data version the last installation or update recorded; 0 for one from before it was recorded.
int RecordedVersion();

} // namespace vitrino
