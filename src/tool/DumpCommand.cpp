#include "FieldTable.h"
#include "ToolCommands.h"

#include "model/VitrinoObject.h"

namespace vitrino::tool {

// The slots of the data file as the admin view lists them: one column per described field.
int DumpCommand(Arguments args, const ToolContext& context) {
    const bool all = args.size() == 1 && args[0] == "--all";
    if (!args.empty() && !all) {
        context.Fail(StringId::ToolFalscheArgumente, "dump");
        return kExitUsage;
    }
    if (!HasDataFile())
        return kExitFailed;
    VitrinoObject object;
    FieldTable table(context, object);
    while (object.LoadNext(all))
        table.PrintRecord(object);
    return kExitOk;
}

} // namespace vitrino::tool
