#pragma once

#include "ListenTabelle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vitrino {

// The list kinds of the lists view. Do not renumber: the kind is stored in the settings file and
// names the list through the string ListeMeineFiguren + kind.
enum ListenArt : int {
    ListeMeineSammlung = 0, // "Anzahl" != 0
    ListeDoppelte = 1,      // "Anzahl" >= 2
    ListeFehlende = 2,      // "Anzahl" <= 0
    ListeAlleFiguren = 3,
};

// What the lists view shows; the caller reads it from the settings and keeps it there.
struct ListenOptionen {
    int art = ListeAlleFiguren;
    std::int32_t kategorie = -1; // "Nummer" of the category; -1 lets every category pass
    int vonJahr = 1981;          // first series year, included
    int bisJahr = 0;             // last series year, included
    bool varianten = false;      // also the figure items of every other "Typ" than 2
    bool anzahlAlsX = false;     // "Meine Anzahl" only as "X"
    bool doppeltAlsX = false;    // "Doppelte" only as "X"
};

// The category a list starts with: the given one when it is a category of the data file, else the
// first category entry of the tally table, else -1.
std::int32_t StartKategorie(std::int32_t kategorie);

// The figures a list holds, grouped by series: the series ascending by year and series number, the
// figures of each series in data-file order.
struct ListenFigur {
    std::int32_t nummer = 0;
    std::string name;
    std::string zubehoer;
    std::string bild;
    std::int32_t wert = 0;
    std::int32_t anzahl = 0;
};
struct ListenSerie {
    std::int32_t nummer = 0;
    std::string name;
    std::int32_t jahr = 0;
    std::int32_t serienNummer = 0;
    std::vector<ListenFigur> figuren;
};
using ListenAuswahl = std::vector<ListenSerie>;

// A figure's first cell: its name, with its accessory in parentheses when it has one.
std::string ListenFigurName(const ListenFigur& figur);
// A series' group heading: "<year> Nr.<series number> <name>".
std::string ListenGruppenText(const ListenSerie& serie);
// A sum of values as money, held to what a value can show.
std::string WertSummenText(long long cents);

// One pass over the object file: every figure item of "Typ" 2 (with varianten any figure item) that
// passes the list kind, the category and the years of its series. A figure item whose series has
// no tally entry has no group to be shown in and is left out.
ListenAuswahl WaehleListenFiguren(const ListenOptionen& optionen);

// The five columns of the lists view, their alignments following the two "X" options.
std::vector<ListenSpalte> ListenSpalten(const ListenOptionen& optionen);
// The rows and totals of the list; only the two "X" options of optionen are read.
ListenTabelle FuelleListe(const ListenAuswahl& auswahl, const ListenOptionen& optionen);
// WaehleListenFiguren, then FuelleListe.
ListenTabelle BaueListe(const ListenOptionen& optionen);

// The caption: " " + category name + "\n" + the kind's name + " zwischen <von> und <bis>".
std::string ListenTitel(const ListenOptionen& optionen);

} // namespace vitrino
