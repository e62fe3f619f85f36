#pragma once

#include "ListenTabelle.h"

#include <string>
#include <string_view>
#include <vector>

namespace vitrino {

// The series figures of the whole collection (figure items with "SerienFigur" set; variants and
// accessories never count) by their "Anzahl": once (1), several times (> 1), missing (<= 0).
struct FigurenStatistik {
    int einmal = 0;
    int mehrfach = 0;
    int fehlend = 0;
};

struct Statistik {
    FigurenStatistik figuren;
    // Every category in data-file order as a group, preceded by an empty row from the second on,
    // holding its series that have a tally entry ("Jahr/Nummer Name", once, doubled, missing),
    // ordered by year and series number. Series of a missing category count only in the totals.
    ListenTabelle liste;
};

// The caption of the statistics view, also the title of its printed and written list.
inline constexpr std::string_view kStatistikTitel = "Statistik aller Figuren";

std::vector<ListenSpalte> StatistikSpalten();
// One pass over the object file; the series' figures come from the tally table.
Statistik BaueStatistik();
// The summary sentence of the statistics view (markup of string StatistikInfo).
std::string StatistikSatz(const FigurenStatistik& figuren);

} // namespace vitrino
