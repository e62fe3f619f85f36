#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrino {

// What the collector says a partner's list holds. Do not reorder: the texts TauschArtAutomatisch + art
// name the kinds in this order.
enum class PartnerArt : int {
    Automatisch = 0, // recognised from the list itself
    Doppelte = 1,    // the partner's doubles: what the collector can get
    Fehlende = 2,    // the partner's missing figures: what the collector can give
};

// One figure row of a partner's list with what it tells of the partner.
struct PartnerFigur {
    std::string name;    // the first cell: the name, with its accessory in parentheses
    std::string doppelt; // the partner's "Doppelte" cell without its colour ("1x doppelt", "X", or empty)
    bool hatDoppelte = false; // the partner can give it
    bool fehlt = false;       // the partner looks for it
};

// A group of the list: its heading "<year> Nr.<number> <name>" and its figure rows.
struct PartnerSerie {
    std::string ueberschrift;
    std::vector<PartnerFigur> figuren;
};

// A list the lists view wrote (text file or HTML page), read back. Texts are Windows-1252.
struct PartnerListe {
    std::string datei;     // the file's name without its folder, for titles and notes
    bool doppelte = false; // its rows tell the partner's doubles
    bool fehlende = false; // its rows tell the partner's missing figures
    std::vector<PartnerSerie> serien;

    int Figuren() const;
    // How the list was taken: TauschArtDoppelte, TauschArtFehlende or TauschArtBeide as text.
    std::string Art() const;
};

// Why bytes are no list of ours.
struct PartnerLesefehler {
    enum class Grund { KeineListe, Kodierung, Zeile } grund = Grund::KeineListe;
    int zeile = 0; // Zeile: the damaged line (1 = the first)
};

// The lists view's lists are Windows-1252; one saved again as UTF-8 is taken too. A "Doppelte" list
// (every figure row has its doubles cell filled, or the page's title names it) tells the partner's
// doubles, a "Fehlende" list (every row marked missing) the missing figures, any other ("Meine
// Sammlung", "Alle Figuren") both per row. A named kind makes every row of the list tell that kind.
struct PartnerLeseergebnis {
    std::optional<PartnerListe> liste;
    PartnerLesefehler fehler; // when there is no list
};
PartnerLeseergebnis ParsePartnerListe(std::string_view bytes, PartnerArt art);

// Reads a partner's list file (a regular file of at most kMaxPartnerListeBytes); nothing, after a
// message that says why, when it cannot be read or is no list of ours.
inline constexpr std::int64_t kMaxPartnerListeBytes = std::int64_t{50} << 20;
std::optional<PartnerListe> LiesPartnerListe(const std::string& path, PartnerArt art);

} // namespace vitrino
