#pragma once

#include <optional>
#include <string>
#include <vector>

class CSummenSatz;

namespace vitrino {

// How complete a series or category is: how many of its series figures the collector owns (count 1
// or more) of all its series figures. Both come from the tally, which counts the series figures as
// the statistics view does; variants and accessories never count.
struct Vollstaendigkeit {
    int vorhanden = 0;
    int figuren = 0;

    // The share owned in whole percent, rounded down, so that 100 means complete (399 of 400 is
    // 99); none without figures.
    std::optional<int> Prozent() const;
};

Vollstaendigkeit VollstaendigkeitOf(const CSummenSatz& entry);
// "12 von 15 (80 %)"; without figures "0 von 0", which has no share to show.
std::string VollstaendigkeitText(const Vollstaendigkeit& vollstaendigkeit);

struct SerienVollstaendigkeit {
    std::string kategorie;
    std::string serie;
    Vollstaendigkeit vollstaendigkeit;
};

// Every series in the order of the statistics view's list: the categories as the tally table holds
// them (data-file order after a rebuild), the series of each by year and series number. Series
// whose category has no entry are left out, as that list leaves them out.
std::vector<SerienVollstaendigkeit> VollstaendigkeitAllerSerien();

} // namespace vitrino
