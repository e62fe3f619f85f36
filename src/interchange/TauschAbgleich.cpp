/*
 * Matches the rows of partner lists to the figures of a collection and turns the matches into two
 * tables, with their caption, tab and note texts. GleicheAb numbers the figures through a
 * FigureIndex, marks the matches in Chosen under those numbers, and GroupedList then walks the
 * same collection again to turn the marks into rows. Both walks must therefore see the same series
 * and figures in the same order. The text functions at the end work only on the lists and the
 * finished result.
 */
#include "TauschAbgleich.h"

#include "ListenAusgabe.h"
#include "model/MoneyText.h"
#include "res/StringFormat.h"
#include "text/CaseFold.h"

#include <limits>
#include <unordered_map>

namespace vitrino {
namespace {

// What a name is compared by: as the list files hold it (cut, ";" as ","), without regard to case
// and to blanks at either end.
std::string Key(std::string_view text) {
    // Cut before trimming: a blank that the cut leaves at the end goes too, and a full name gets
    // the same key as its cut form in a list. " A;B " and "a,b" share one key.
    text = text.substr(0, kMaxListenZelle);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string key;
    key.reserve(text.size());
    for (const char c : text)
        key += c == ';' ? ',' : FoldCase(c);
    return key;
}

// The collection's figures, numbered through all series in order, found by series and name: one
// map entry per series heading, then the few figures of those series compared by name, which keeps
// the index small and its look-ups in the cache.
class FigureIndex {
public:
    // The largest size_t, which no position in the vectors can reach.
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    explicit FigureIndex(const ListenAuswahl& sammlung) {
        std::size_t figures = 0;
        for (const ListenSerie& serie : sammlung)
            figures += serie.figuren.size();
        // Counted beforehand so that the three parallel vectors fill without reallocating.
        m_figures.reserve(figures);
        m_names.reserve(figures);
        m_bareNames.reserve(figures);
        m_bySeries.reserve(sammlung.size());
        for (const ListenSerie& serie : sammlung) {
            // Series with equal headings share one entry, and their figures line up there in
            // collection order.
            std::vector<std::size_t>& ofSeries = m_bySeries[Key(ListenGruppenText(serie))];
            for (const ListenFigur& figur : serie.figuren) {
                ofSeries.push_back(m_figures.size());
                // Only a pointer: the collection must outlive the index and stay unchanged
                // meanwhile.
                m_figures.push_back(&figur);
                m_names.push_back(Key(ListenFigurName(figur)));
                // Left empty without an accessory, but still pushed, so that the three vectors
                // keep the same positions.
                m_bareNames.push_back(figur.zubehoer.empty() ? std::string() : Key(figur.name));
            }
        }
    }

    std::size_t Size() const { return m_figures.size(); }
    const ListenFigur& Figure(std::size_t index) const { return *m_figures[index]; }

    // The figures of the series whose heading has the key, in order; none when there is no such series.
    const std::vector<std::size_t>* Series(const std::string& seriesKey) const {
        const auto found = m_bySeries.find(seriesKey);
        return found == m_bySeries.end() ? nullptr : &found->second;
    }

    // The first of the series' figures not yet taken by the list, or kNone: by its name with its
    // accessory, else, for a figure with an accessory, by its name alone.
    std::size_t Take(const std::vector<std::size_t>& series, const std::string& nameKey,
                     std::vector<char>& taken) const {
        // The full names of the whole series come first, so that a row without parentheses does
        // not use up a figure with an accessory while an exact match is free. With "Anton (Hut)"
        // and "Anton" in the series, a first row "Anton" takes the second figure, another row
        // "Anton" takes "Anton (Hut)", and a third gets kNone.
        for (const std::size_t index : series)
            if (!taken[index] && m_names[index] == nameKey)
                return Taken(index, taken);
        // The accessory test keeps a row with an empty name from matching the empty placeholders
        // in m_bareNames.
        for (const std::size_t index : series)
            if (!taken[index] && !m_figures[index]->zubehoer.empty() && m_bareNames[index] == nameKey)
                return Taken(index, taken);
        return kNone;
    }

private:
    static std::size_t Taken(std::size_t index, std::vector<char>& taken) {
        taken[index] = 1;
        return index;
    }

    std::vector<const ListenFigur*> m_figures;
    std::vector<std::string> m_names;     // per figure: its name with the accessory, as a key
    std::vector<std::string> m_bareNames; // per figure with an accessory: its name alone
    std::unordered_map<std::string, std::vector<std::size_t>> m_bySeries;
};

// Per figure of the index: whether it goes into a list, and what the partner's row said.
struct Chosen {
    // Marks of 0 or 1, gathered over all partner lists and not reset between them.
    std::vector<char> bekommen, geben;
    // Filled only along with bekommen, from the row that first set the mark.
    std::vector<std::string> beimPartner;
};

ListenSpalte Column(StringId title, SpaltenAusrichtung ausrichtung) {
    return {LoadString(title), ausrichtung};
}

// The chosen figures grouped by their series, oldest series first; cells gives a figure's cells.
template <class Cells>
ListenTabelle GroupedList(const ListenAuswahl& sammlung, const std::vector<char>& chosen,
                          std::vector<ListenSpalte> spalten, Cells cells) {
    ListenTabelle liste;
    liste.spalten = std::move(spalten);
    // Counts every figure, chosen or not, just as FigureIndex numbers them; chosen needs an entry
    // for each.
    std::size_t index = 0;
    for (const ListenSerie& serie : sammlung) {
        bool headed = false;
        for (const ListenFigur& figur : serie.figuren) {
            // The index moves on before the test, so skipped figures count too; below, index - 1
            // is the current figure.
            if (!chosen[index++])
                continue;
            // The heading waits for the first chosen figure, so a series without one leaves no
            // trace, and separators stand only between groups.
            if (!headed) {
                if (!liste.zeilen.empty())
                    liste.zeilen.push_back(TrennZeile(liste.spalten.size()));
                liste.zeilen.push_back(GruppenZeile(ListenGruppenText(serie), liste.spalten.size()));
                headed = true;
            }
            liste.zeilen.push_back({cells(figur, index - 1), figur.nummer, figur.bild});
        }
    }
    return liste;
}

ListenTabelle BekommenListe(const ListenAuswahl& sammlung, const Chosen& chosen) {
    int count = 0;
    // Wider than a single value, since it adds up a whole list.
    long long value = 0;
    ListenTabelle liste =
        GroupedList(sammlung, chosen.bekommen,
                    {Column(StringId::ListenSpalteFigurName, SpaltenAusrichtung::Links),
                     Column(StringId::ListenSpalteKatalogwert, SpaltenAusrichtung::Rechts),
                     Column(StringId::TauschSpalteBeimPartner, SpaltenAusrichtung::Rechts)},
                    [&](const ListenFigur& figur, std::size_t index) {
                        // The totals grow as a side effect of building the rows, so the sums below
                        // may be read only once GroupedList has returned.
                        ++count;
                        value += figur.wert;
                        const std::string& partner = chosen.beimPartner[index];
                        return std::vector<std::string>{ListenFigurName(figur), MoneyText(figur.wert),
                                                        partner.empty() ? "" : "<green>" + partner};
                    });
    // One sum per column, in column order; the partner's column has none.
    liste.summen = {FormatString<int>(StringId::SummeFiguren, count), WertSummenText(value), ""};
    return liste;
}

ListenTabelle GebenListe(const ListenAuswahl& sammlung, const Chosen& chosen) {
    int count = 0, spare = 0;
    long long value = 0;
    ListenTabelle liste =
        GroupedList(sammlung, chosen.geben,
                    {Column(StringId::ListenSpalteFigurName, SpaltenAusrichtung::Links),
                     Column(StringId::ListenSpalteKatalogwert, SpaltenAusrichtung::Rechts),
                     Column(StringId::ListenSpalteMeineAnzahl, SpaltenAusrichtung::Rechts),
                     Column(StringId::ListenSpalteDoppelte, SpaltenAusrichtung::Rechts)},
                    [&](const ListenFigur& figur, std::size_t) {
                        ++count;
                        // GleicheAb marks a figure for geben only from a count of 2, so this adds
                        // at least 1: a count of 3 adds 2.
                        spare += figur.anzahl - 1;
                        // The value enters once per figure, however many spare pieces there are.
                        value += figur.wert;
                        return std::vector<std::string>{
                            ListenFigurName(figur), MoneyText(figur.wert),
                            FormatString<int>(StringId::AnzahlStueck, figur.anzahl),
                            "<green>" + FormatString<int>(StringId::AnzahlMalDoppelt, figur.anzahl - 1)};
                    });
    liste.summen = {FormatString<int>(StringId::SummeFiguren, count), WertSummenText(value), "",
                    FormatString<int>(StringId::AnzahlDoppelt, spare)};
    return liste;
}

} // namespace

ListenAuswahl AlleFigurenZumTausch() {
    ListenOptionen optionen;
    optionen.art = ListeAlleFiguren;
    optionen.kategorie = -1;
    // With the full int range as bounds, no year can fall outside.
    optionen.vonJahr = std::numeric_limits<int>::min();
    optionen.bisJahr = std::numeric_limits<int>::max();
    optionen.varianten = true;
    return WaehleListenFiguren(optionen);
}

TauschErgebnis GleicheAb(const std::vector<PartnerListe>& listen, const ListenAuswahl& sammlung) {
    const FigureIndex index(sammlung);
    // All marks start at 0 and all texts empty.
    Chosen chosen{std::vector<char>(index.Size()), std::vector<char>(index.Size()),
                  std::vector<std::string>(index.Size())};
    TauschErgebnis ergebnis;
    std::vector<char> taken;
    for (const PartnerListe& liste : listen) {
        // Starts afresh for each list: within a list a figure serves one row, but several partners
        // may each name the same figure.
        taken.assign(index.Size(), 0);
        for (const PartnerSerie& serie : liste.serien) {
            // Looked up once per group; under an unknown heading every row of the group counts as
            // not matched.
            const std::vector<std::size_t>* series = index.Series(Key(serie.ueberschrift));
            for (const PartnerFigur& row : serie.figuren) {
                const std::size_t found =
                    series ? index.Take(*series, Key(row.name), taken) : FigureIndex::kNone;
                if (found == FigureIndex::kNone) {
                    // Only the examples are limited; the count below goes on for every unmatched
                    // row.
                    if (ergebnis.beispiele.size() < TauschErgebnis::kMaxBeispiele)
                        ergebnis.beispiele.push_back(
                            FormatString(StringId::TauschZeileInSerie, row.name, serie.ueberschrift));
                    ++ergebnis.nichtZugeordnet;
                    continue;
                }
                const std::int32_t anzahl = index.Figure(found).anzahl;
                // The first list that offers a figure supplies the partner's text; later offers
                // change nothing.
                if (row.hatDoppelte && anzahl == 0 && !chosen.bekommen[found]) {
                    chosen.bekommen[found] = 1;
                    chosen.beimPartner[found] = row.doppelt;
                }
                // A count of 1 leads to neither list: the collector has the figure but none to
                // spare. As the other test needs a count of 0, no figure lands in both.
                if (row.fehlt && anzahl >= 2)
                    chosen.geben[found] = 1;
            }
        }
    }
    ergebnis.bekommen = BekommenListe(sammlung, chosen);
    ergebnis.geben = GebenListe(sammlung, chosen);
    return ergebnis;
}

std::string TauschTitel(const std::vector<PartnerListe>& listen, StringId welche) {
    // Joined from the left: with files A, B and C, A and B are combined first, then that text with
    // C. A single file stands as it is.
    std::string dateien;
    for (const PartnerListe& liste : listen)
        dateien =
            dateien.empty() ? liste.datei : FormatString(StringId::TauschDateienUnd, dateien, liste.datei);
    return FormatString(StringId::TauschTitel, dateien, LoadString(welche));
}

std::string TauschReiter(StringId welche, const ListenTabelle& liste) {
    int figuren = 0;
    // GroupedList gives a figure's row that figure's number; rows with 0 stay out of the count.
    for (const ListenZeile& zeile : liste.zeilen)
        figuren += zeile.nummer != 0;
    return FormatString(StringId::TauschReiter, LoadString(welche), figuren);
}

std::vector<std::string> TauschHinweis(const std::vector<PartnerListe>& listen,
                                       const TauschErgebnis& ergebnis) {
    std::vector<std::string> lines;
    for (const PartnerListe& liste : listen)
        lines.push_back(FormatString(StringId::TauschGelesenAls, liste.datei, liste.Art(), liste.Figuren()));
    // With nothing unmatched there are no examples either, so the note ends here.
    if (ergebnis.nichtZugeordnet == 0) {
        lines.push_back(LoadString(StringId::TauschAllesZugeordnet));
        return lines;
    }
    std::string beispiele;
    for (const std::string& beispiel : ergebnis.beispiele)
        beispiele += (beispiele.empty() ? "" : ", ") + beispiel;
    // GleicheAb keeps at most kMaxBeispiele examples: of 7 unmatched rows 5 are named and 2 remain
    // for this count; up to 5 it is 0 and the addition is left out.
    const int weitere = ergebnis.nichtZugeordnet - static_cast<int>(ergebnis.beispiele.size());
    if (weitere > 0)
        beispiele += FormatString(StringId::TauschWeitere, weitere);
    lines.push_back(FormatString(StringId::TauschNichtZugeordnet, ergebnis.nichtZugeordnet, beispiele));
    return lines;
}

} // namespace vitrino
