#include "InstallDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace vitrino {

std::string DefaultInstallDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME does not count, as the XDG rules say.
    if (dataHome && *dataHome == '/')
        return std::string(dataHome) + "/Vitrino-Manager II";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share/Vitrino-Manager II";
}

bool CreateInstallDirectories(std::string& directory) {
    if (::mkdir(directory.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error))
        return false;
    // The registry and the desktop entries need the folder wherever the setup was started from.
    directory = std::filesystem::absolute(directory, error).string();
    if (!directory.ends_with('/'))
        directory += '/';
    // As before, the sub-folders' results are not checked: a copy into a missing one fails anyway.
    for (const char* folder : {"bilder", "daten", "handbuch", "paket"})
        ::mkdir((directory + folder).c_str(), 0755);
    return true;
}

} // namespace vitrino
