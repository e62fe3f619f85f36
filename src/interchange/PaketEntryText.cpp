/*
 * Turns a package entry into the text that messages show for it, with the wording chosen by its
 * kind.
 */
#include "PaketEntryText.h"

#include "PaketObject.h"
#include "model/VitrinoObject.h"
#include "res/StringFormat.h"

namespace vitrino {
std::string PaketEntryText(const PaketObject& entry) {
    if (entry.Typ == TypKategorie)
        return FormatString(StringId::PaketEintragKategorie, entry.Nummer, entry.GetName());
    if (entry.Typ == TypSerie)
        return FormatString(StringId::PaketEintragSerie, entry.Nummer, entry.GetName());
    // Whatever is neither category nor series is worded as a figure.
    return FormatString(StringId::PaketEintragFigur, entry.Nummer, entry.GetName());
}

} // namespace vitrino
