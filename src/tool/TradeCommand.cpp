#include "ListOutput.h"
#include "ToolCommands.h"

#include "interchange/TauschAbgleich.h"
#include "model/RebuildTables.h"

#include <optional>

namespace vitrino::tool {
namespace {

struct PartnerDatei {
    std::string path;
    PartnerArt art = PartnerArt::Automatisch;
};

// What the command line asks for; nothing when it is not understood.
struct TradeRequest {
    std::vector<PartnerDatei> dateien;
    std::optional<StringId> nur; // --get or --give: only that list
    ListOutput output;
};

std::optional<TradeRequest> ParseArguments(Arguments args) {
    TradeRequest request;
    std::optional<PartnerArt> art; // named for the next file
    for (std::size_t next = 0; next < args.size();) {
        const std::string& arg = args[next];
        if (!arg.starts_with("--")) {
            request.dateien.push_back({arg, art.value_or(PartnerArt::Automatisch)});
            art.reset();
            ++next;
        } else if (arg == "--doubles" || arg == "--missing") {
            if (art)
                return std::nullopt;
            art = arg == "--doubles" ? PartnerArt::Doppelte : PartnerArt::Fehlende;
            ++next;
        } else if (arg == "--get" || arg == "--give") {
            if (request.nur)
                return std::nullopt;
            request.nur = arg == "--get" ? StringId::TauschBekommen : StringId::TauschGeben;
            ++next;
        } else if (!request.output.Take(args, next)) {
            return std::nullopt;
        }
    }
    const bool oneListToFile = request.nur.has_value() || !request.output.ToFile();
    if (art || request.dateien.empty() || request.dateien.size() > 2 || !oneListToFile)
        return std::nullopt;
    return request;
}

} // namespace

// The trade dialog's comparison: one or two lists of a partner against the collection; both lists
// to get and to give with the note printed, or one of them printed or written as the lists are.
int TradeCommand(Arguments args, const ToolContext& context) {
    const std::optional<TradeRequest> request = ParseArguments(args);
    if (!request) {
        context.Fail(StringId::ToolFalscheArgumente, "trade");
        return kExitUsage;
    }
    std::vector<PartnerListe> listen;
    for (const PartnerDatei& datei : request->dateien) {
        std::optional<PartnerListe> liste = LiesPartnerListe(datei.path, datei.art);
        if (!liste)
            return kExitFailed;
        listen.push_back(std::move(*liste));
    }
    if (!HasDataFile())
        return kExitFailed;
    RebuildTables();
    const TauschErgebnis ergebnis = GleicheAb(listen, AlleFigurenZumTausch());
    const auto listOf = [&](StringId welche) -> const ListenTabelle& {
        return welche == StringId::TauschBekommen ? ergebnis.bekommen : ergebnis.geben;
    };
    if (request->output.ToFile())
        return request->output.Write(context, TauschTitel(listen, *request->nur), listOf(*request->nur),
                                     StringId::ListeGruppeSerie);
    for (const StringId welche : {StringId::TauschBekommen, StringId::TauschGeben})
        if (!request->nur || *request->nur == welche)
            ListOutput::Print(context, TauschTitel(listen, welche), listOf(welche));
    for (const std::string& line : TauschHinweis(listen, ergebnis))
        context.PrintLine(line);
    return kExitOk;
}

} // namespace vitrino::tool
