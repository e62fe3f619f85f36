#include "ListOutput.h"
#include "ToolCommands.h"

#include "model/RebuildTables.h"
#include "model/Statistik.h"
#include "res/StringTable.h"

namespace vitrino::tool {
namespace {

// The lines of a markup text without its tags; "<br>" breaks the line.
std::vector<std::string> PlainLines(std::string_view markup) {
    std::vector<std::string> lines(1);
    while (!markup.empty()) {
        if (markup.front() != '<') {
            lines.back() += markup.front();
            markup.remove_prefix(1);
            continue;
        }
        const std::size_t end = markup.find('>');
        if (markup.substr(0, end) == "<br")
            lines.emplace_back();
        markup.remove_prefix(end == std::string_view::npos ? markup.size() : end + 1);
    }
    return lines;
}

} // namespace

// The statistics of all series figures: the pie chart's three counts and the view's sentence, or
// its series list written as the view would write it, with the caption as title.
int StatsCommand(Arguments args, const ToolContext& context) {
    ListOutput output;
    std::size_t next = 0;
    if (!args.empty() && (!output.Take(args, next) || next != args.size())) {
        context.Fail(StringId::ToolFalscheArgumente, "stats");
        return kExitUsage;
    }
    if (!HasDataFile())
        return kExitFailed;
    RebuildTables();
    const Statistik statistik = BaueStatistik();
    if (output.ToFile())
        return output.Write(context, kStatistikTitel, statistik.liste, StringId::ListeGruppeKategorie);
    context.PrintRow({LoadString(StringId::StatistikVorhanden), LoadString(StringId::StatistikDoppelt),
                      LoadString(StringId::StatistikFehlen)});
    const FigurenStatistik& figuren = statistik.figuren;
    context.PrintRow(
        {std::to_string(figuren.einmal), std::to_string(figuren.mehrfach), std::to_string(figuren.fehlend)});
    for (const std::string& line : PlainLines(StatistikSatz(figuren)))
        context.PrintLine(line);
    return kExitOk;
}

} // namespace vitrino::tool
