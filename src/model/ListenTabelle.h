#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vitrino {

enum class SpaltenAusrichtung { Links, Mitte, Rechts };

struct ListenSpalte {
    std::string titel;
    SpaltenAusrichtung ausrichtung = SpaltenAusrichtung::Links;
};

// One row of a grouped list. The first cell of a group row starts with "<group>"; a cell starting
// with "<green>" or "<red>" is drawn in that colour; an empty first cell separates two groups.
struct ListenZeile {
    std::vector<std::string> zellen; // Windows-1252, one per column
    std::int32_t nummer = 0;         // the row's object ("Nummer"); 0 for group and separator rows
    std::string bild;                // picture name below "bilder/" for the row's thumbnail; empty for none
};

// The heading of a group: "<group>" + text in the first cell.
inline ListenZeile GruppenZeile(const std::string& text, std::size_t spalten) {
    ListenZeile zeile;
    zeile.zellen.resize(spalten);
    zeile.zellen[0] = "<group>" + text;
    return zeile;
}

// The empty row between two groups.
inline ListenZeile TrennZeile(std::size_t spalten) {
    ListenZeile zeile;
    zeile.zellen.resize(spalten);
    return zeile;
}

// A list as the lists and statistics views show it: columns, rows and the texts of the totals bar.
struct ListenTabelle {
    std::vector<ListenSpalte> spalten;
    std::vector<ListenZeile> zeilen;
    std::vector<std::string> summen; // one per column
};

} // namespace vitrino
