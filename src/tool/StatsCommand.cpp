#include "ListOutput.h"
#include "ToolCommands.h"

#include "model/RebuildTables.h"
#include "model/Statistik.h"
#include "model/Vollstaendigkeit.h"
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

// How complete every series is, a line each: category, series, owned and all series figures, and
// the whole percent (empty for a series without figures). No lines for the categories: theirs are
// the sums of their series' lines.
int PrintCompleteness(const ToolContext& context) {
    if (!HasDataFile())
        return kExitFailed;
    RebuildTables();
    context.PrintRow({"Kategorie", "Serie", "Vorhanden", "Figuren", "Prozent"});
    for (const SerienVollstaendigkeit& line : VollstaendigkeitAllerSerien()) {
        const Vollstaendigkeit& counts = line.vollstaendigkeit;
        const std::optional<int> prozent = counts.Prozent();
        context.PrintRow({line.kategorie, line.serie, std::to_string(counts.vorhanden),
                          std::to_string(counts.figuren), prozent ? std::to_string(*prozent) : ""});
    }
    return kExitOk;
}

} // namespace

// The statistics of all series figures: the pie chart's three counts and the view's sentence, or
// its series list written as the view would write it, with the caption as title; with
// "--completeness" alone, how complete each series is.
int StatsCommand(Arguments args, const ToolContext& context) {
    if (args.size() == 1 && args[0] == "--completeness")
        return PrintCompleteness(context);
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
