#pragma once

#include <optional>
#include <string>

namespace vitrino {

// Where a new installation goes unless the user types another folder: the per-user data place,
// ${XDG_DATA_HOME:-~/.local/share}/Vitrino-Manager II (no trailing "/").
std::string DefaultInstallDirectory();

// The folder typed in the directory page as an absolute path: "~" and "~/..." lie in $HOME. None for
// any other relative path, which would install wherever the setup happened to be started.
std::optional<std::string> CompleteInstallDirectory(const std::string& typed);

// Makes the installation folder and its sub-folders bilder, daten, handbuch and paket. Only the last
// component of directory is created, so a missing parent fails; an existing folder is fine. On
// success directory is absolute and ends in "/".
bool CreateInstallDirectories(std::string& directory);

} // namespace vitrino
