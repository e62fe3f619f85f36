/*
 * Runs three maintenance commands of the tool. Each checks its argument count before doing any
 * work, then turns the success or failure of one call into an exit code; the two package commands
 * share WritePackage and differ in command name, default file and writer.
 */
#include "ToolCommands.h"

#include "interchange/AdminTools.h"

namespace vitrino::tool {
namespace {

using PaketWriterFunction = bool (*)(const std::string& path);

int WritePackage(Arguments args, const ToolContext& context, const char* command, const char* defaultName,
                 PaketWriterFunction write) {
    if (args.size() > 1) {
        context.Fail(StringId::ToolFalscheArgumente, command);
        // Fail's own result is not used here, so a wrong call returns the usage code.
        return kExitUsage;
    }
    const std::string path = args.empty() ? MaintainerPaketPath(defaultName) : args[0];
    return write(path) ? kExitOk : context.Fail(StringId::DateiNichtGeschrieben, path);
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
        context.Fail(StringId::ToolFalscheArgumente, "recalc-ids");
        return kExitUsage;
    }
    return RunRecalculateIds() ? kExitOk : context.Fail(StringId::ToolIdsNichtNeuBerechnet);
}

} // namespace vitrino::tool
