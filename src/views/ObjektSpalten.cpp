/*
 * Defines the columns of the object lists and turns an object into the text of a cell or icon. A
 * list kind selects a sequence of columns, ArtOf gives each column's title, alignment and sort
 * type, and CellText passes the object to the function for that column. Most of these functions
 * distinguish figure items, which show their own fields, from categories and series, whose sums
 * are looked up in the tally table on each call.
 */
#include "ObjektSpalten.h"

#include "controls/ListSort.h"
#include "model/MoneyText.h"
#include "model/NamenTabelle.h"
#include "model/ObjektAuswahl.h"
#include "model/SummenTabelle.h"
#include "model/VitrinoObject.h"
#include "model/Vollstaendigkeit.h"

#include <array>
#include <cstdio>

namespace vitrino {
namespace {

// Indexed by the ObjektSpalte value: a new column needs its row at the same position as its
// enumerator.
constexpr std::array<ObjektSpaltenArt, 8> kArten{{
    {StringId::ObjektSpalteSeriennr, ColumnAlign::Left, kSortText},
    {StringId::ObjektSpalteBezeichnung, ColumnAlign::Left, kSortText},
    {StringId::ObjektSpalteFigurBezeichnung, ColumnAlign::Left, kSortText},
    {StringId::ObjektSpalteFiguren, ColumnAlign::Right, kSortNumber},
    {StringId::ObjektSpalteKatalogwert, ColumnAlign::Right, kSortNumber},
    {StringId::ObjektSpalteMeinWert, ColumnAlign::Right, kSortNumber},
    {StringId::ObjektSpalteSerieKategorie, ColumnAlign::Left, kSortText},
    {StringId::ObjektSpalteVollstaendigkeit, ColumnAlign::Right, kSortRatio},
}};

using enum ObjektSpalte;
// These arrays have static storage, so the spans handed out over them stay valid for the whole
// run.
constexpr ObjektSpalte kSerienSpalten[] = {Seriennr,    Bezeichnung, Figuren,
                                           Katalogwert, MeinWert,    Vollstaendig};
constexpr ObjektSpalte kKategorieSpalten[] = {Bezeichnung, Figuren, Katalogwert, MeinWert};
constexpr ObjektSpalte kExtrasSpalten[] = {FigurBezeichnung};
constexpr ObjektSpalte kSuchSpalten[] = {FigurBezeichnung, SerieKategorie};

// The sums of a category or series; all 0 when the tally table has no entry for it.
CSummenSatz TallyOf(const VitrinoObject& object) {
    CSummenSatz tally;
    // The sums are reset on failure, so the result does not depend on what the lookup left in
    // them.
    if (!GetTally(object.Nummer, tally))
        tally = CSummenSatz();
    return tally;
}

// For a series, Anzahl is the number after the slash and not a count: Jahr 1985 with Anzahl 7
// gives "1985/07". Other objects get an empty cell.
std::string SeriesNumberText(const VitrinoObject& object) {
    if (object.Typ != TypSerie)
        return {};
    // Two ints of at most 11 characters each, the slash and the terminating zero need 24 bytes, so
    // 32 always suffice.
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d", static_cast<int>(object.Jahr),
                  static_cast<int>(object.Anzahl));
    return text;
}

// Only figure items are asked for an accessory; without one the name stands alone, with no empty
// brackets.
std::string NameWithAccessory(const VitrinoObject& object) {
    const std::string accessory = object.IsFigureItem() ? object.GetZubehoer() : std::string();
    return accessory.empty() ? object.GetName() : object.GetName() + " (" + accessory + ")";
}

// Empty for a figure item, whereas a category or series without figures shows 0.
std::string FigureCountText(const VitrinoObject& object) {
    return object.IsFigureItem() ? std::string() : std::to_string(TallyOf(object).Figuren);
}

// A figure item shows the value of a single piece here, however many are owned.
std::string CatalogueValueText(const VitrinoObject& object) {
    return MoneyText(object.IsFigureItem() ? object.Wert : TallyOf(object).KatalogWert);
}

std::string MyValueText(const VitrinoObject& object) {
    // A figure item's value is multiplied by its count: 3 pieces at a Wert of 250 come to 750.
    // With a count of 0 the cell stays empty instead of showing a zero amount.
    if (!object.IsFigureItem())
        return MoneyText(TallyOf(object).MeinWert);
    return object.Anzahl > 0 ? MoneyText(object.Anzahl * object.Wert) : std::string();
}

std::string CompletenessText(const VitrinoObject& object) {
    return object.IsFigureItem() ? std::string() : VollstaendigkeitText(VollstaendigkeitOf(TallyOf(object)));
}

std::string ParentNameText(const VitrinoObject& object) {
    // A Parent of 0 or less means there is none, so the name table is not asked.
    return object.Parent > 0 ? GetNameOf(object.Parent) : std::string();
}

} // namespace

// The column is used as an index without a check, so it must be one of the enumerators.
const ObjektSpaltenArt& ArtOf(ObjektSpalte column) {
    return kArten[static_cast<std::size_t>(column)];
}

std::span<const ObjektSpalte> ColumnsOfKind(int kind) {
    switch (kind) {
    case ArtSerienDerKategorie:
        return kSerienSpalten;
    case ArtKategorien:
        return kKategorieSpalten;
    case ArtExtras:
        return kExtrasSpalten;
    default:
        return {};
    }
}

std::span<const ObjektSpalte> SearchColumns() {
    return kSuchSpalten;
}

std::string CellText(ObjektSpalte column, const VitrinoObject& object) {
    switch (column) {
    case Seriennr:
        return SeriesNumberText(object);
    case Bezeichnung:
        return object.GetName();
    case FigurBezeichnung:
        return NameWithAccessory(object);
    case Figuren:
        return FigureCountText(object);
    case Katalogwert:
        return CatalogueValueText(object);
    case MeinWert:
        return MyValueText(object);
    case SerieKategorie:
        return ParentNameText(object);
    case Vollstaendig:
        return CompletenessText(object);
    }
    // Reached only by a value outside the enumeration, which gives an empty cell.
    return {};
}

std::string IconText(const VitrinoObject& object) {
    if (!object.IsFigureItem())
        return object.GetName();
    // The count is shown even when it is 0, as "Name (0)", unlike the value cell, which is then
    // empty.
    return object.GetName() + " (" + std::to_string(object.Anzahl) + ")";
}

} // namespace vitrino
