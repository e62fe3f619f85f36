#include "ToolCommands.h"

#include "interchange/AdminTools.h"

namespace vitrino::tool {
namespace {

using PaketWriterFunction = bool (*)(const std::string& path);

int WritePackage(Arguments args, const ToolContext& context, const char* command, const char* defaultName,
                 PaketWriterFunction write) {
    if (args.size() > 1) {
        context.Fail(3102, command);
        return kExitUsage;
    }
    const std::string path = args.empty() ? MaintainerPaketPath(defaultName) : args[0];
    return write(path) ? kExitOk : context.Fail(3105, path);
}

} // namespace

int WritePackageCommand(Arguments args, const ToolContext& context) {
    return WritePackage(args, context, "write-package", "vitrinodef.pak", WriteDefaultPaket);
}

int WriteTestPackageCommand(Arguments args, const ToolContext& context) {
    return WritePackage(args, context, "write-test-package", "vitrinotest.pak", WriteTestPaket);
}

int RecalcIdsCommand(Arguments args, const ToolContext& context) {
    if (!args.empty()) {
        context.Fail(3102, "recalc-ids");
        return kExitUsage;
    }
    return RunRecalculateIds() ? kExitOk : context.Fail(3107);
}

} // namespace vitrino::tool
