#include "ToolCommands.h"

#include "platform/Registry.h"
#include "startup/InstallationRecord.h"

#include <filesystem>
#include <system_error>

namespace vitrino::tool {
namespace {

// The form the setup writes: absolute, with a trailing '/'.
std::string InstallationPath(const std::string& directory) {
    std::string path = std::filesystem::absolute(directory).lexically_normal().string();
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

} // namespace

// Enters an installation with the setup's own record, but only when none is entered yet: "Update" := 1,
// so that the program merges the package at its next start, "Version" := this data version, which a
// later update bundle compares with its own, and "Path" := the directory. An installation entered
// before keeps its values.
int RegisterCommand(Arguments args, const ToolContext& context) {
    if (args.size() != 1) {
        context.Fail(StringId::ToolFalscheArgumente, "register");
        return kExitUsage;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(args[0], error))
        return context.Fail(StringId::ToolKeinVerzeichnis, args[0]);
    if (!GetRegistry().GetProfileString(kRegistryProgramm, kRegistryPath, "").empty())
        return kExitOk;
    // A run that fails half-way leaves the installation unentered ("Path" goes last) and is repeated.
    return RecordInstallation(InstallationPath(args[0])) ? kExitOk : kExitFailed;
}

} // namespace vitrino::tool
