/*
 * Handles a command line switch that publishes the data version to a file and reports it on a
 * stream.
 */
#include "VersionSwitch.h"

#include "DataVersion.h"
#include "platform/AtomicFile.h"
#include "platform/MaintainerSource.h"
#include "text/CaseFold.h"

#include <string>

bool HandleVersionSwitch(std::string_view commandLine, std::ostream& out) {
    if (!vitrino::ContainsIgnoringCase(commandLine, "/version"))
        return false;
    const std::string version = std::to_string(GetDataVersion());
    const std::string path = vitrino::GetMaintainerSourceDirectory() + "release/vitrinover.htm";
    if (vitrino::ReplaceFileContents(path, version + "\r\n").Ok())
        out << "Version " << version << '\n';
    // True even after a failed write: the result tells only that the switch was there.
    return true;
}
