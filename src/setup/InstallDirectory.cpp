#include "InstallDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace vitrino {

namespace {

// ${XDG_DATA_HOME:-~/.local/share}; a relative XDG_DATA_HOME does not count, as the XDG rules say.
std::string DataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share";
}

// The folder without a trailing "/", so that folders are compared as the file system sees them.
std::filesystem::path Folder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
    return folder.has_filename() ? folder : folder.parent_path();
}

} // namespace

std::string DefaultInstallDirectory() {
    return DataHome() + "/Vitrino-Manager II";
}

std::optional<std::string> CompleteInstallDirectory(const std::string& typed) {
    std::string directory = typed;
    if (directory == "~" || directory.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        if (!home || *home != '/')
            return std::nullopt;
        directory.replace(0, 1, home);
    }
    if (!directory.starts_with('/'))
        return std::nullopt;
    return directory;
}

bool CreateInstallDirectories(std::string& directory) {
    std::error_code error;
    // A fresh account may not have the per-user data place yet; the XDG rules ask to make it.
    if (Folder(directory).parent_path() == Folder(DataHome()))
        std::filesystem::create_directories(DataHome(), error);
    if (::mkdir(directory.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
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
