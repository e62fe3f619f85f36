#include "PaketEntryText.h"

#include "PaketObject.h"
#include "model/VitrinoObject.h"

namespace vitrino {
namespace {

constexpr int kTextKategorie = 3111;
constexpr int kTextSerie = 3112;
constexpr int kTextFigur = 3113;

} // namespace

std::string PaketEntryText(const PaketObject& entry) {
    const int kind = entry.Typ == TypKategorie ? kTextKategorie
                     : entry.Typ == TypSerie   ? kTextSerie
                                               : kTextFigur;
    return FormatText(kind, entry.Nummer, entry.GetName().c_str());
}

} // namespace vitrino
