/*
 * Builds the data of the statistics view from one pass over the object file and from the tally
 * table. BaueStatistik counts the figures as they come and sets copies of series and categories
 * aside; SeriesList then groups the copies and asks GetTally for the numbers of each series. The
 * overall counts therefore come from the figure items themselves, the list rows from tally
 * entries. StatistikSatz puts the overall counts into words.
 */
#include "Statistik.h"

#include "ObjektKopien.h"
#include "SummenTabelle.h"
#include "VitrinoObject.h"
#include "res/StringFormat.h"

#include <unordered_map>

namespace vitrino {
namespace {

void CountFigure(FigurenStatistik& figuren, std::int32_t anzahl) {
    if (anzahl == 1)
        ++figuren.einmal;
    else if (anzahl > 1)
        ++figuren.mehrfach;
    else
        ++figuren.fehlend;
}

// What a list row needs of a series, held by value because the reading loop reuses one object for
// every record.
struct SeriesCopy {
    std::int32_t nummer;
    std::int32_t parent;
    std::string name;
    std::string bild;
    JahrUndNummer key;
};

struct CategoryCopy {
    std::int32_t nummer;
    std::string name;
};

// The series of each category ("Parent"), each list ordered by year and series number.
std::unordered_map<std::int32_t, std::vector<const SeriesCopy*>>
SortedByCategory(const std::vector<SeriesCopy>& series) {
    std::vector<JahrUndNummer> keys;
    keys.reserve(series.size());
    for (const SeriesCopy& copy : series)
        keys.push_back(copy.key);
    std::unordered_map<std::int32_t, std::vector<const SeriesCopy*>> byCategory;
    // One sort over all series is enough: handing them out in sorted order leaves each category's
    // list sorted too. Keys 1990/2, 1988/1, 1990/1 give the positions 1, 2, 0.
    for (std::size_t index : YearAndNumberOrder(keys))
        byCategory[series[index].parent].push_back(&series[index]);
    return byCategory;
}

ListenTabelle SeriesList(const std::vector<CategoryCopy>& categories, const std::vector<SeriesCopy>& series) {
    ListenTabelle liste;
    liste.spalten = StatistikSpalten();
    const auto byCategory = SortedByCategory(series);
    int sums[3] = {};
    for (const CategoryCopy& category : categories) {
        if (!liste.zeilen.empty())
            liste.zeilen.push_back(TrennZeile(liste.spalten.size()));
        liste.zeilen.push_back(GruppenZeile(category.name, liste.spalten.size()));
        const auto own = byCategory.find(category.nummer);
        // A category without series keeps its heading row.
        if (own == byCategory.end())
            continue;
        for (const SeriesCopy* copy : own->second) {
            CSummenSatz entry;
            // A series without a tally entry gets no row and adds nothing to the sums, yet the
            // series count in the totals row still includes it.
            if (!GetTally(copy->nummer, entry))
                continue;
            // Vorhanden includes the doubled figures, so they are taken off for the first column:
            // Vorhanden 8, Doppelte 3 and Fehlende 2 give 5, 3 and 2.
            const int figures[3] = {entry.Vorhanden - entry.Doppelte, entry.Doppelte, entry.Fehlende};
            ListenZeile zeile{
                {std::to_string(copy->key.jahr) + "/" + std::to_string(copy->key.nummer) + " " + copy->name},
                copy->nummer,
                copy->bild};
            for (int column = 0; column < 3; ++column) {
                zeile.zellen.push_back(std::to_string(figures[column]));
                sums[column] += figures[column];
            }
            liste.zeilen.push_back(std::move(zeile));
        }
    }
    // The totals row follows the column order of StatistikSpalten: the series count under the
    // names, then the three sums.
    liste.summen = {FormatString<int>(StringId::SummeSerien, static_cast<int>(series.size()))};
    for (int sum : sums)
        liste.summen.push_back(std::to_string(sum));
    return liste;
}

} // namespace

std::vector<ListenSpalte> StatistikSpalten() {
    std::vector<ListenSpalte> spalten;
    for (int column = 0; column < 4; ++column)
        spalten.push_back({LoadString(StringId::StatistikSpalteSerienname + column),
                           column == 0 ? SpaltenAusrichtung::Links : SpaltenAusrichtung::Rechts});
    return spalten;
}

Statistik BaueStatistik() {
    Statistik statistik;
    std::vector<SeriesCopy> series;
    std::vector<CategoryCopy> categories;
    VitrinoObject object;
    while (object.LoadNext(false)) {
        if (object.IsFigureItem() && object.SerienFigur == 1)
            CountFigure(statistik.figuren, object.Anzahl);
        else if (object.Typ == TypSerie)
            series.push_back({object.Nummer,
                              object.Parent,
                              object.GetName(),
                              object.GetPicture(),
                              {object.Jahr, object.Anzahl}});
        else if (object.Typ == TypKategorie)
            categories.push_back({object.Nummer, object.GetName()});
    }
    // Grouping waits for the end of the pass, since a series may stand before its category in the
    // file.
    statistik.liste = SeriesList(categories, series);
    return statistik;
}

std::string StatistikSatz(const FigurenStatistik& figuren) {
    const int owned = figuren.einmal + figuren.mehrfach;
    // With 5 figures owned once, 3 several times and 2 missing, the sentence receives 10, 8, 3 and
    // 2.
    return FormatString<int, int, int, int>(StringId::StatistikInfo, owned + figuren.fehlend, owned,
                                            figuren.mehrfach, figuren.fehlend);
}

} // namespace vitrino
