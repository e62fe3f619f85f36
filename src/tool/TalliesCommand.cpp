#include "FieldTable.h"
#include "ToolCommands.h"

#include "model/SummenTabelle.h"

namespace vitrino::tool {

// The tally table as a rebuild makes it: every entry with all its fields.
int TalliesCommand(Arguments args, const ToolContext& context) {
    if (!args.empty()) {
        context.Fail(StringId::ToolFalscheArgumente, "tallies");
        return kExitUsage;
    }
    if (!HasDataFile())
        return kExitFailed;
    RebuildTallies();
    const CSummenSatz layout;
    FieldTable table(context, layout);
    ForEachTally([&](const CSummenSatz& entry) { table.PrintRecord(entry); });
    return kExitOk;
}

} // namespace vitrino::tool
