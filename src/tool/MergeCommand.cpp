#include "ToolCommands.h"

#include "interchange/NeueSerienWorker.h"
#include "platform/Messages.h"
#include "text/TextCodec.h"

namespace vitrino::tool {

// Merges the default package (or the one given) and prints the merge report when something was
// inserted; the entries the package repeated are noted on err.
int MergeCommand(Arguments args, const ToolContext& context) {
    if (args.size() > 1) {
        context.Fail(StringId::ToolFalscheArgumente, "merge");
        return kExitUsage;
    }
    const std::string path = args.empty() ? DefaultPaketPath() : args[0];
    QuietMergeObserver observer;
    NeueSerienWorker worker(path, observer);
    worker.Run();
    for (const std::string& note : worker.GetNotes())
        context.err << Utf8FromCp1252(note) << '\n';
    if (!worker.PaketFound())
        return context.Fail(StringId::ToolPaketNichtGelesen, path);
    if (worker.GetResult() == IDOK)
        context.PrintLine(MergeReportText(worker.GetCounts()));
    return worker.AppendFailed() ? context.Fail(StringId::ToolAnhaengenAbgebrochen) : kExitOk;
}

} // namespace vitrino::tool
