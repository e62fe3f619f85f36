#pragma once

#include <string>

namespace vitrino {

// Where a new installation goes unless the user types another folder: the per-user data place,
// ${XDG_DATA_HOME:-~/.local/share}/Vitrino-Manager II (no trailing "/").
std::string DefaultInstallDirectory();

// Makes the installation folder and its sub-folders bilder, daten, handbuch and paket. Only the last
// component of directory is created, so a missing parent fails; an existing folder is fine. On
// success directory is absolute and ends in "/".
bool CreateInstallDirectories(std::string& directory);

} // namespace vitrino
