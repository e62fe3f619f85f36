/*
 * Turns the collection's objects into a table of figures grouped by series. One pass over the
 * objects picks the figures that fit the options, while the tally entry of their series decides on
 * category and years; the series found are then put in order and written out as rows with totals.
 * Selecting and filling are separate halves that BaueListe joins. Filling looks only at the two
 * options for showing an X, so one selection can be filled again with other cell texts.
 */
#include "ListenAuswahl.h"

#include "MoneyText.h"
#include "NamenTabelle.h"
#include "ObjektKopien.h"
#include "SummenTabelle.h"
#include "VitrinoObject.h"
#include "res/StringFormat.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace vitrino {
namespace {

// Kinds outside 0 to 3 list every figure, as "Alle Figuren" does.
int KnownKind(int art) {
    return art >= ListeMeineSammlung && art <= ListeAlleFiguren ? art : ListeAlleFiguren;
}

// The lists overlap: a count of 2 belongs to the collection and to the doubles, a count of 1 to
// the collection alone.
bool PassesCount(int art, std::int32_t anzahl) {
    switch (KnownKind(art)) {
    case ListeMeineSammlung:
        return anzahl != 0;
    case ListeDoppelte:
        return anzahl >= 2;
    case ListeFehlende:
        return anzahl <= 0;
    default:
        return true;
    }
}

bool IsListed(const VitrinoObject& object, bool varianten) {
    return object.Typ == TypFigur || (object.Typ > TypFigur && varianten);
}

// Where the figures of one series go: the series' index in the selection once one of them passed,
// or nowhere when the series has no tally entry or lies outside the category or the years.
struct SeriesSlot {
    // The two largest values serve as marks because no index into the selection reaches them.
    static constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kNotYet = kNowhere - 1;
    std::size_t index = kNowhere;
    CSummenSatz entry;
};

SeriesSlot LookUpSeries(std::int32_t nummer, const ListenOptionen& optionen) {
    SeriesSlot slot;
    if (!GetTally(nummer, slot.entry) || slot.entry.Typ != TypSerie)
        return slot;
    // Category -1 sets no limit, and both end years are included.
    const bool inCategory = optionen.kategorie == -1 || optionen.kategorie == slot.entry.Extern;
    const bool inYears = slot.entry.Jahr >= optionen.vonJahr && slot.entry.Jahr <= optionen.bisJahr;
    if (inCategory && inYears)
        slot.index = SeriesSlot::kNotYet;
    return slot;
}

ListenFigur FigureOf(const VitrinoObject& object) {
    return {object.Nummer,       object.GetName(), object.GetZubehoer(),
            object.GetPicture(), object.Wert,      object.Anzahl};
}

ListenAuswahl InYearAndNumberOrder(ListenAuswahl series) {
    std::vector<JahrUndNummer> keys;
    // keys runs parallel to series, so an index returned by the ordering names the entry to move;
    // each entry may be moved only once.
    keys.reserve(series.size());
    for (const ListenSerie& entry : series)
        keys.push_back({entry.jahr, entry.serienNummer});
    ListenAuswahl sorted;
    sorted.reserve(series.size());
    for (std::size_t index : YearAndNumberOrder(keys))
        sorted.push_back(std::move(series[index]));
    return sorted;
}

// With a count of 3 the third cell tells 3 and the fourth, in green, the 2 beyond the first. A
// count of 1 leaves the fourth cell empty, and a count of 0 leaves both empty and sets the red X.
std::vector<std::string> FigureCells(const ListenFigur& figur, const ListenOptionen& optionen) {
    std::string anzahl;
    if (figur.anzahl > 0)
        anzahl = optionen.anzahlAlsX ? "X" : FormatString<int>(StringId::AnzahlStueck, figur.anzahl);
    std::string doppelt;
    if (figur.anzahl > 1)
        doppelt =
            "<green>" +
            (optionen.doppeltAlsX ? "X" : FormatString<int>(StringId::AnzahlMalDoppelt, figur.anzahl - 1));
    return {ListenFigurName(figur), MoneyText(figur.wert), anzahl, doppelt,
            figur.anzahl == 0 ? "<red>X" : ""};
}

} // namespace

std::string ListenFigurName(const ListenFigur& figur) {
    return figur.zubehoer.empty() ? figur.name : figur.name + " (" + figur.zubehoer + ")";
}

std::string ListenGruppenText(const ListenSerie& serie) {
    return std::to_string(serie.jahr) + " Nr." + std::to_string(serie.serienNummer) + " " + serie.name;
}

// The total is summed in 64 bits but the money text takes 32, so it is held at the limit:
// 3000000000 cents show as 2147483647 instead of wrapping to a negative amount.
std::string WertSummenText(long long cents) {
    return MoneyText(static_cast<std::int32_t>(std::clamp<long long>(
        cents, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

// Keeps the given category if it still loads as one; otherwise takes the first category the tally
// table yields. Without any category the result is -1, which LookUpSeries treats as no limit.
std::int32_t StartKategorie(std::int32_t kategorie) {
    VitrinoObject object;
    if (kategorie > 0 && object.LoadByNummer(kategorie) && object.Typ == TypKategorie)
        return kategorie;
    std::int32_t first = -1;
    ForEachTally([&](const CSummenSatz& entry) {
        if (first < 0 && entry.Typ == TypKategorie)
            first = entry.Nummer;
    });
    return first;
}

ListenAuswahl WaehleListenFiguren(const ListenOptionen& optionen) {
    ListenAuswahl series;
    std::unordered_map<std::int32_t, SeriesSlot> slots; // by the figures' "Parent"
    VitrinoObject object;
    while (object.LoadNext(false)) {
        if (!IsListed(object, optionen.varianten) || !PassesCount(optionen.art, object.Anzahl))
            continue;
        auto found = slots.find(object.Parent);
        // A series is looked up once, at its first figure that passes; a refusal is remembered
        // too, so its other figures are skipped without another lookup.
        if (found == slots.end())
            found = slots.emplace(object.Parent, LookUpSeries(object.Parent, optionen)).first;
        SeriesSlot& slot = found->second;
        if (slot.index == SeriesSlot::kNowhere)
            continue;
        if (slot.index == SeriesSlot::kNotYet) {
            // The index is taken before push_back, when the size is still the position the new
            // entry will get. Adding the series only now keeps series without a passing figure out
            // of the list. An index stays valid when the vector grows, where a pointer would not.
            slot.index = series.size();
            series.push_back(
                {slot.entry.Nummer, slot.entry.GetName(), slot.entry.Jahr, slot.entry.SerienNummer, {}});
        }
        series[slot.index].figuren.push_back(FigureOf(object));
    }
    return InYearAndNumberOrder(std::move(series));
}

std::vector<ListenSpalte> ListenSpalten(const ListenOptionen& optionen) {
    auto countColumn = [](bool alsX) {
        return alsX ? SpaltenAusrichtung::Mitte : SpaltenAusrichtung::Rechts;
    };
    const SpaltenAusrichtung ausrichtung[] = {SpaltenAusrichtung::Links, SpaltenAusrichtung::Rechts,
                                              countColumn(optionen.anzahlAlsX),
                                              countColumn(optionen.doppeltAlsX), SpaltenAusrichtung::Mitte};
    std::vector<ListenSpalte> spalten;
    // The five column titles must have consecutive string numbers, in the order of the alignments
    // above.
    for (int column = 0; column < 5; ++column)
        spalten.push_back({LoadString(StringId::ListenSpalteFigurName + column), ausrichtung[column]});
    return spalten;
}

ListenTabelle FuelleListe(const ListenAuswahl& auswahl, const ListenOptionen& optionen) {
    ListenTabelle liste;
    liste.spalten = ListenSpalten(optionen);
    int total = 0, owned = 0, doubles = 0, missing = 0;
    long long value = 0;
    for (const ListenSerie& serie : auswahl) {
        // A separator goes between series, so none stands before the first.
        if (!liste.zeilen.empty())
            liste.zeilen.push_back(TrennZeile(liste.spalten.size()));
        liste.zeilen.push_back(GruppenZeile(ListenGruppenText(serie), liste.spalten.size()));
        for (const ListenFigur& figur : serie.figuren) {
            liste.zeilen.push_back({FigureCells(figur, optionen), figur.nummer, figur.bild});
            ++total;
            // The value counts once per figure, whatever its count: a figure worth 500 held three
            // times adds 500.
            value += figur.wert;
            owned += figur.anzahl > 0;
            doubles += figur.anzahl > 1;
            missing += figur.anzahl == 0;
        }
    }
    // The totals stand in the order of the columns: name, value, count, doubles, missing.
    liste.summen = {FormatString<int>(StringId::SummeFiguren, total), WertSummenText(value),
                    FormatString<int>(StringId::AnzahlFiguren, owned),
                    FormatString<int>(StringId::AnzahlDoppelt, doubles),
                    FormatString<int>(StringId::AnzahlFehlen, missing)};
    return liste;
}

ListenTabelle BaueListe(const ListenOptionen& optionen) {
    return FuelleListe(WaehleListenFiguren(optionen), optionen);
}

std::string ListenTitel(const ListenOptionen& optionen) {
    // The list titles must follow each other in the order of the kinds; KnownKind keeps the offset
    // within them, so an unknown kind gets the title of the list it is filled as.
    return " " + GetNameOf(optionen.kategorie) + "\n" +
           LoadString(StringId::ListeMeineFiguren + KnownKind(optionen.art)) + " " +
           FormatString<int, int>(StringId::ZwischenJahren, optionen.vonJahr, optionen.bisJahr);
}

} // namespace vitrino
