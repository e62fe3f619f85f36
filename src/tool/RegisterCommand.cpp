#include "ToolCommands.h"

#include "platform/ConfigFileRegistry.h"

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

// Enters an installation as the setup does at its end, but only when none is entered yet: "Path" :=
// the directory and "Update" := 1, so that the program merges the package at its next start. An
// installation entered before keeps both values.
int RegisterCommand(Arguments args, const ToolContext& context) {
    if (args.size() != 1) {
        context.Fail(StringId::ToolFalscheArgumente, "register");
        return kExitUsage;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(args[0], error))
        return context.Fail(StringId::ToolKeinVerzeichnis, args[0]);
    Registry& registry = GetRegistry();
    if (!registry.GetProfileString(kRegistryProgramm, kRegistryPath, "").empty())
        return kExitOk;
    // "Path" last: a run that fails half-way leaves the installation unentered and is simply repeated.
    if (!registry.WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 1) ||
        !registry.WriteProfileString(kRegistryProgramm, kRegistryPath, InstallationPath(args[0])))
        return context.Fail(StringId::ToolDateiNichtGeschrieben, ConfigFileRegistry::GetFilePath());
    return kExitOk;
}

} // namespace vitrino::tool
