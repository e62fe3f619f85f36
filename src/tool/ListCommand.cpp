#include "ListOutput.h"
#include "ToolCommands.h"

#include "model/ListenAuswahl.h"
#include "model/RebuildTables.h"
#include "startup/ListenEinstellungen.h"

#include <charconv>
#include <limits>
#include <optional>

namespace vitrino::tool {
namespace {

std::optional<int> NumberIn(const std::string& text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

bool Assign(std::optional<int> value, int& target) {
    if (value)
        target = *value;
    return value.has_value();
}

// The years the selection dialog accepts.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// Applies the option at args[next] (and its value) to the choices read from the settings; false for
// an unknown option or a value the lists view would not take.
bool TakeOption(Arguments args, std::size_t& next, ListenOptionen& optionen) {
    const std::string& option = args[next++];
    bool* flag = option == "--variants"    ? &optionen.varianten
                 : option == "--count-x"   ? &optionen.anzahlAlsX
                 : option == "--doubles-x" ? &optionen.doppeltAlsX
                                           : nullptr;
    if (flag) {
        *flag = true;
        return true;
    }
    if (next >= args.size())
        return false;
    const std::string& text = args[next++];
    if (option == "--kind")
        return Assign(NumberIn(text, ListeMeineSammlung, ListeAlleFiguren), optionen.art);
    if (option == "--from")
        return Assign(NumberIn(text, kFirstYear, kLastYear), optionen.vonJahr);
    if (option == "--to")
        return Assign(NumberIn(text, kFirstYear, kLastYear), optionen.bisJahr);
    if (option == "--category") {
        std::optional<int> kategorie = NumberIn(text, -1, std::numeric_limits<int>::max());
        if (kategorie && *kategorie != -1 && StartKategorie(*kategorie) != *kategorie)
            kategorie.reset();
        return Assign(kategorie, optionen.kategorie);
    }
    return false;
}

} // namespace

// The lists view's list for the choices in the settings, changed by the options; printed (title,
// column titles, rows with their cell prefixes) or written as the view writes its HTML page or text file.
int ListCommand(Arguments args, const ToolContext& context) {
    if (!HasDataFile())
        return kExitFailed;
    RebuildTables();
    ListenOptionen optionen = ReadListenOptionen();
    ListOutput output;
    for (std::size_t next = 0; next < args.size();) {
        if (!args[next].starts_with("--") ||
            (!output.Take(args, next) && !TakeOption(args, next, optionen))) {
            context.Fail(StringId::ToolFalscheArgumente, "list");
            return kExitUsage;
        }
    }
    const ListenTabelle liste = BaueListe(optionen);
    const std::string title = ListenTitel(optionen);
    if (output.ToFile())
        return output.Write(context, title, liste, StringId::ListeGruppeSerie);
    ListOutput::Print(context, title, liste);
    return kExitOk;
}

} // namespace vitrino::tool
