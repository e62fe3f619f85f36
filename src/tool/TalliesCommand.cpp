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
    CSummenSatz entry;
    FieldTable table(context, entry);
    for (int slot = 0; slot < g_summenTabelle.GetCount(); ++slot)
        if (g_summenTabelle.ReadAt(entry, slot) && entry.Belegt == 1)
            table.PrintRecord(entry);
    return kExitOk;
}

} // namespace vitrino::tool
