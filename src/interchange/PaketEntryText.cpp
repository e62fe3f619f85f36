#include "PaketEntryText.h"

#include "PaketObject.h"
#include "model/VitrinoObject.h"
#include "res/StringFormat.h"

namespace vitrino {
std::string PaketEntryText(const PaketObject& entry) {
    const StringId kind = entry.Typ == TypKategorie ? StringId::PaketEintragKategorie
                          : entry.Typ == TypSerie   ? StringId::PaketEintragSerie
                                                    : StringId::PaketEintragFigur;
    return FormatString(kind, entry.Nummer, entry.GetName());
}

} // namespace vitrino
