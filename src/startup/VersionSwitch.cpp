#include "VersionSwitch.h"

#include "DataVersion.h"
#include "platform/AtomicFile.h"
#include "platform/MaintainerSource.h"

#include <algorithm>
#include <string>

bool HandleVersionSwitch(std::string_view commandLine, std::ostream& out) {
    std::string lower(commandLine);
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    if (lower.find("/version") == std::string::npos)
        return false;
    const std::string version = std::to_string(GetDataVersion());
    const std::string path = vitrino::GetMaintainerSourceDirectory() + "release/vitrinover.htm";
    if (vitrino::ReplaceFileContents(path, version + "\r\n") == 0)
        out << "Version " << version << '\n';
    return true;
}
