#pragma once

#include "ToolContext.h"

namespace vitrino::tool {

// The commands of vitrinotool; args are those after the command's name. Each returns an exit code.
int BackupCommand(Arguments args, const ToolContext& context);
int BackupsCommand(Arguments args, const ToolContext& context);
int DumpCommand(Arguments args, const ToolContext& context);
int ListCommand(Arguments args, const ToolContext& context);
int MergeCommand(Arguments args, const ToolContext& context);
int WritePackageCommand(Arguments args, const ToolContext& context);
int WriteTestPackageCommand(Arguments args, const ToolContext& context);
int RecalcIdsCommand(Arguments args, const ToolContext& context);
int RegisterCommand(Arguments args, const ToolContext& context);
int RestoreCommand(Arguments args, const ToolContext& context);
int SearchCommand(Arguments args, const ToolContext& context);
int StatsCommand(Arguments args, const ToolContext& context);
int TalliesCommand(Arguments args, const ToolContext& context);
int TakeoverCommand(Arguments args, const ToolContext& context);
int TradeCommand(Arguments args, const ToolContext& context);
int UndoRestoreCommand(Arguments args, const ToolContext& context);
int VersionCommand(Arguments args, const ToolContext& context);

// Whether the data file is there; without one it shows the disk error that names it. Commands that
// only read ask first: they never leave an empty data file where there was no collection.
bool HasDataFile();

} // namespace vitrino::tool
