#include "ToolCommands.h"

#include "startup/DataVersion.h"

namespace vitrino::tool {

// The data version of the shipped catalogue and its version text.
int VersionCommand(Arguments args, const ToolContext& context) {
    if (!args.empty()) {
        context.Fail(StringId::ToolFalscheArgumente, "version");
        return kExitUsage;
    }
    context.PrintRow({"DataVersion", "VersionText"});
    context.PrintRow({std::to_string(GetDataVersion()), GetVersionText()});
    return kExitOk;
}

} // namespace vitrino::tool
