#include "ToolCommands.h"

#include "model/VitrinoObject.h"
#include "store/CFeldAustausch.h"

namespace vitrino::tool {
namespace {

std::vector<std::string> Column(const CFeldAustausch& fields, std::string CFeldEintrag::*member) {
    std::vector<std::string> cells;
    for (const CFeldEintrag& entry : fields.GetEntries())
        cells.push_back(entry.*member);
    return cells;
}

} // namespace

// The slots of the data file as the admin view lists them: one column per described field.
int DumpCommand(Arguments args, const ToolContext& context) {
    const bool all = args.size() == 1 && args[0] == "--all";
    if (!args.empty() && !all) {
        context.Fail(3102, "dump");
        return kExitUsage;
    }
    VitrinoObject object;
    CFeldAustausch fields(CFeldAustausch::Mode::Describe);
    object.DescribeFields(fields);
    context.PrintRow(Column(fields, &CFeldEintrag::name));
    fields.SetMode(CFeldAustausch::Mode::Fill);
    while (object.LoadNext(all)) {
        fields.ResetCursor();
        object.DescribeFields(fields);
        context.PrintRow(Column(fields, &CFeldEintrag::text));
    }
    return kExitOk;
}

} // namespace vitrino::tool
