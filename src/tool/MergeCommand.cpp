#include "ToolCommands.h"

#include "interchange/NeueSerienWorker.h"
#include "res/StringFormat.h"
#include "text/TextCodec.h"

namespace vitrino::tool {

// Merges the default package (or the one given) and prints the merge report when something was
// inserted or an append stopped the merge; the entries the package repeated are noted on err. Exit 1
// when the merge stopped before it was done.
int MergeCommand(Arguments args, const ToolContext& context) {
    if (args.size() > 1) {
        context.Fail(StringId::ToolFalscheArgumente, "merge");
        return kExitUsage;
    }
    const std::string path = args.empty() ? DefaultPaketPath() : args[0];
    QuietMergeObserver observer;
    NeueSerienWorker worker(path, observer);
    worker.Run();
    for (const std::string& entry : worker.GetRepeatedEntries())
        context.err << Utf8FromCp1252(FormatString(StringId::PaketIdWiederholt, entry)) << '\n';
    if (!worker.PaketFound())
        return context.Fail(StringId::ToolPaketNichtGelesen, path);
    if (const std::string report = MergeReportText(worker); !report.empty())
        context.PrintLine(report);
    return worker.Interrupted() ? kExitFailed : kExitOk;
}

} // namespace vitrino::tool
