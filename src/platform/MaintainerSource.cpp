/*
 * Builds the path from the environment anew on each call and checks nothing on disk.
 */
#include "MaintainerSource.h"

#include <cstdlib>

namespace vitrino {

std::string GetMaintainerSourceDirectory() {
    const char* configured = std::getenv("VITRINO_SOURCE_DIR");
    std::string directory;
    // An empty variable counts as unset, so back() below never meets an empty string.
    if (configured && *configured) {
        directory = configured;
    } else {
        const char* home = std::getenv("HOME");
        directory = std::string(home ? home : "") + "/source/vitrino3/";
    }
    if (directory.back() != '/')
        directory += '/';
    return directory;
}

} // namespace vitrino
