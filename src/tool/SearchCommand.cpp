#include "ToolCommands.h"

#include "model/NamenTabelle.h"
#include "model/ObjektAuswahl.h"
#include "model/VitrinoObject.h"
#include "res/StringTable.h"
#include "text/TextCodec.h"

namespace vitrino::tool {

// The search dialog's search over the data file: one row per hit in file order with the name of the
// object's series or category. Exit 1 without a hit, 2 for a text the dialog would not search.
int SearchCommand(Arguments args, const ToolContext& context) {
    if (args.size() != 1) {
        context.Fail(StringId::ToolFalscheArgumente, "search");
        return kExitUsage;
    }
    const std::string text = Cp1252FromUtf8(args[0]);
    if (text.empty()) {
        context.Fail(StringId::SuchtextLeer);
        return kExitUsage;
    }
    if (text.size() > kMaxSearchTextLength) {
        context.Fail(StringId::SuchtextZuLang);
        return kExitUsage;
    }
    if (!HasDataFile())
        return kExitFailed;
    RebuildNames();
    context.PrintRow({"Nummer", "Typ", "Name", "Parent", LoadString(StringId::ObjektSpalteSerieKategorie)});
    int hits = 0;
    SearchObjects(text, [&](const VitrinoObject& object) {
        ++hits;
        context.PrintRow({std::to_string(object.Nummer), std::to_string(object.Typ), object.GetName(),
                          std::to_string(object.Parent), object.Parent > 0 ? GetNameOf(object.Parent) : ""});
    });
    return hits > 0 ? kExitOk : kExitFailed;
}

} // namespace vitrino::tool
