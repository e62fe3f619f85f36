#pragma once

#include <filesystem>
#include <string>

namespace vitrino {

// Where the shortcuts go: the applications folder of the menus and the desktop; an empty path is a
// folder the desktop does not know.
struct ShellFolders {
    std::filesystem::path applications;
    std::filesystem::path desktop;
};

// Do not change: an update replaces the entries of the same name.
inline constexpr const char* kDesktopEntryName = "Vitrino-Manager II.desktop";

// The freedesktop entry that starts installDirectory + "vitrino3" in installDirectory (which ends in
// "/") with the program's icon there. The menus file it by its Categories.
std::string DesktopEntryText(const std::string& installDirectory);

// Saves the program's icon into the installation and the entry into the applications folder (made if
// missing) and, when it is there, onto the desktop; an existing entry is replaced. Without an
// applications folder nothing is made, and when the first entry cannot be saved neither is the second.
// Returns whether the first was saved.
bool CreateShortcuts(const std::string& installDirectory, const ShellFolders& folders);

} // namespace vitrino
