#pragma once

#include "ToolContext.h"

namespace vitrino::tool {

// The commands of vitrinotool; args are those after the command's name. Each returns an exit code.
int DumpCommand(Arguments args, const ToolContext& context);
int MergeCommand(Arguments args, const ToolContext& context);
int WritePackageCommand(Arguments args, const ToolContext& context);
int WriteTestPackageCommand(Arguments args, const ToolContext& context);
int RecalcIdsCommand(Arguments args, const ToolContext& context);
int TalliesCommand(Arguments args, const ToolContext& context);
int VersionCommand(Arguments args, const ToolContext& context);

} // namespace vitrino::tool
