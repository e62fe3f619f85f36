#pragma once

#include "PartnerListe.h"
#include "model/ListenAuswahl.h"
#include "model/ListenTabelle.h"
#include "res/StringId.h"

#include <string>
#include <vector>

namespace vitrino {

// The two lists of a trade, grouped by series as the lists view groups them.
struct TauschErgebnis {
    ListenTabelle bekommen;             // the partner's doubles the collector misses ("Anzahl" 0)
    ListenTabelle geben;                // the collector's doubles ("Anzahl" >= 2) the partner misses
    int nichtZugeordnet = 0;            // partner rows that fit none of the collector's figures
    std::vector<std::string> beispiele; // the first of them, as "<name> (<series heading>)"
    static constexpr std::size_t kMaxBeispiele = 5;
};

// Every figure item (any "Typ" from 2) of every series with a tally entry: what a trade looks in.
ListenAuswahl AlleFigurenZumTausch();

// Matches the partner's lists against the collection. A row belongs to a figure of the series of the
// same heading (year, number, name) whose name, with its accessory in parentheses, equals the row's;
// a row without parentheses also fits a figure by its name alone. Names are compared without regard
// to case, as the lists write them (";" as ",", cut to 79 characters). Within one list each row takes
// its own figure: two rows of the same name take two such figures in file order.
TauschErgebnis GleicheAb(const std::vector<PartnerListe>& listen, const ListenAuswahl& sammlung);

// The caption of one of the two lists: " Tausch mit <files>\n<which list>".
std::string TauschTitel(const std::vector<PartnerListe>& listen, StringId welche);
// The tab of one list: its name and its number of figures.
std::string TauschReiter(StringId welche, const ListenTabelle& liste);
// The note under the lists: per file how it was read, then the rows that fit nothing.
std::vector<std::string> TauschHinweis(const std::vector<PartnerListe>& listen,
                                       const TauschErgebnis& ergebnis);

} // namespace vitrino
