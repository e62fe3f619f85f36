/*
 * Supplies the fixed German vocabulary of the demo catalogue and hands it out as read-only spans.
 * The category table ties the series lists together: each of its rows points to one of the series
 * arrays defined above it, while the activities, colours, kits, motifs, episodes and notes are
 * separate lists for the caller to combine. The arrays are constexpr with static storage, so the
 * spans and the string views in them stay valid for the whole run, and the accessors can be called
 * at any time and in any order.
 */
#include "DemoWords.h"

#include <array>

namespace vitrino::demo {
namespace {

using namespace std::string_view_literals;

// A figure series needs both words: the title of the series and, in the singular, the character
// its figures show. An empty second word would mark the series as one without a character, which
// does not fit the kind Figures given to this list in kCategories.
constexpr SeriesWords kTiere[] = {
    {"Die Schlummerbären", "Schlummerbär"},
    {"Igel im Herbstlaub", "Igel"},
    {"Die Wiesenhüpfer", "Wiesenfrosch"},
    {"Pinguine am Südpol", "Pinguin"},
    {"Die Nussknacker-Hörnchen", "Hörnchen"},
    {"Elefanten auf Reisen", "Elefant"},
    {"Die Dachsbande", "Dachs"},
    {"Flinke Flossen", "Flossenfisch"},
    {"Die Schnatterenten", "Ente"},
};

// "Zauberschüler" has exactly the 13 letters allowed for a character, so nothing longer may be
// added. The limit counts letters, not bytes: the ü takes two bytes in UTF-8, so size() gives 14
// for this word.
constexpr SeriesWords kFantasie[] = {
    {"Die Wichtel vom Moosgrund", "Wichtel"},
    {"Kleine Drachen", "Drache"},
    {"Feen im Blütenland", "Fee"},
    {"Die Zauberschüler", "Zauberschüler"},
    {"Trolle vom Nebelberg", "Troll"},
    {"Die Wolkenschafe", "Wolkenschaf"},
    {"Kobolde im Mondschein", "Kobold"},
    {"Die Sternenprinzen", "Sternenprinz"},
};

constexpr SeriesWords kAbenteuer[] = {
    {"Ritter vom Tannenwald", "Ritter"},      {"Die Piraten der Perlenbucht", "Pirat"},
    {"Wikinger im Nordmeer", "Wikinger"},     {"Forscher im Dschungel", "Forscher"},
    {"Die Burgfräulein", "Burgfräulein"},     {"Goldsucher am Silberfluss", "Goldsucher"},
    {"Die Legion von Castellum", "Legionär"},
};

constexpr SeriesWords kSport[] = {
    {"Die Fußballfreunde", "Fußballer"}, {"Die Skihasen", "Skihase"},
    {"Am Badesee", "Badegast"},          {"Zirkus Purzelbaum", "Artist"},
    {"Die Radlerbande", "Radler"},       {"Sportfest im Tierpark", "Tiersportler"},
};

// The last of the figure lists. They differ in length (9, 8, 7, 6 and 5 series, 35 in all), so
// code that walks them must take the length from the span of the category and not assume a common
// one.
constexpr SeriesWords kMetall[] = {
    {"Die Garde aus Zinn", "Gardist"}, {"Musikanten aus Zinn", "Musikant"},
    {"Die Bergleute", "Bergmann"},     {"Zur Postkutschenzeit", "Postillion"},
    {"Jäger und Förster", "Förster"},
};

// Kits have no character, so the second word stays empty from here on, in the puzzle and comic
// lists too. The names of the kits themselves come from kKits, which is not tied to a single
// series.
constexpr SeriesWords kBausaetze[] = {
    {"Die Baustellenflotte", ""}, {"Rennfieber", ""},        {"Feuerwehr Eichenau", ""},
    {"Luftschiffer", ""},         {"Auf dem Bauernhof", ""}, {"Eisenbahn im Miniland", ""},
    {"Raumfahrt-Pioniere", ""},   {"Hafenschlepper", ""},    {"Oldtimer-Parade", ""},
    {"Die Windmühlenbauer", ""},  {"Tüftlerwerkstatt", ""},  {"Schneeräumer", ""},
    {"Wüstenexpedition", ""},     {"Mondfahrzeuge", ""},     {"Stadtverkehr", ""},
    {"Kirmes im Ei", ""},         {"Rettungsflieger", ""},   {"Roboter aus dem Ei", ""},
    {"Segelregatta", ""},         {"Tiefseeforscher", ""},
};

constexpr SeriesWords kPuzzles[] = {
    {"Bilderpuzzle Tierkinder", ""}, {"Schatzinsel-Puzzles", ""},
    {"Puzzlereise um die Welt", ""}, {"Burgen und Schlösser", ""},
    {"Puzzle vom Bauernhof", ""},    {"Unterwasserwelt", ""},
    {"Weltraum-Puzzles", ""},        {"Jahreszeiten-Puzzles", ""},
    {"Urzeit-Puzzles", ""},          {"Puzzle-Zoo", ""},
    {"Zauberwald-Puzzles", ""},      {"Hafen und Meer", ""},
};

constexpr SeriesWords kComics[] = {
    {"Kapitän Knopf", ""},    {"Die Eierköpfe", ""},       {"Detektiv Schnüffel", ""},
    {"Lotte und Lasse", ""},  {"Die Wolkenpiraten", ""},   {"Professor Zwirbel", ""},
    {"Ritter Rostig", ""},    {"Tante Trudes Reisen", ""}, {"Max Murmel", ""},
    {"Die Sockenbande", ""},  {"Rudi Rakete", ""},         {"Oma Ottilie", ""},
    {"Die Gurkentruppe", ""}, {"Pelle Pinguin", ""},       {"Käpt'n Kümmel", ""},
    {"Die Mondkinder", ""},   {"Hexe Holunder", ""},       {"Fridolin Fuchs", ""},
    {"Die Schlauberger", ""}, {"Bruno Brummbär", ""},
};

// Must stand below the series arrays, because each row turns one of them into a span. The span
// takes its length from the array, so a series added above shows up here without further change.
// The kind has to match the list: a row of kind Figures needs series with a character, the other
// three kinds go with lists that leave it empty.
constexpr CategoryWords kCategories[] = {
    {"Tierfiguren", "Tiere aus Wald und Flur und vom Meer", SeriesKind::Figures, kTiere},
    {"Märchen und Fantasie", "Feen und Zwerge aus dem Zauberwald", SeriesKind::Figures, kFantasie},
    {"Ritter und Abenteurer", "Helden aus vergangenen Zeiten", SeriesKind::Figures, kAbenteuer},
    {"Sport und Freizeit", "Sportler und Urlauber im Ei", SeriesKind::Figures, kSport},
    {"Metallfiguren", "Handbemalte Figuren aus Zinnguss", SeriesKind::Figures, kMetall},
    {"Bausätze und Technik", "Fahrzeuge und Maschinen zum Zusammenstecken", SeriesKind::Kits, kBausaetze},
    {"Puzzles", "Puzzleteile aus Pappe", SeriesKind::Puzzles, kPuzzles},
    {"Comics und Bildergeschichten", "Kleine Hefte zum Auffalten", SeriesKind::Comics, kComics},
};

// The second word is empty where the figure holds nothing, as in "beim Tanzen", so a caller has to
// test for that before it names an accessory. The first word carries its own preposition ("mit",
// "beim", "am", "als") and can follow a character directly: "Igel" and "mit Laterne" give "Igel
// mit Laterne".
constexpr Activity kActivities[] = {
    {"mit Laterne", "Laterne"},
    {"beim Angeln", "Angel und Fisch"},
    {"mit Trompete", "Trompete"},
    {"am Lagerfeuer", ""},
    {"mit Regenschirm", "Regenschirm"},
    {"beim Kochen", "Kochlöffel"},
    {"mit Schatzkarte", "Schatzkarte"},
    {"im Schlafanzug", ""},
    {"mit Blumenstrauß", "Blumenstrauß"},
    {"beim Lesen", "Buch"},
    {"mit Fernrohr", "Fernrohr"},
    {"auf dem Roller", "Roller"},
    {"mit Picknickkorb", "Korb"},
    {"beim Malen", "Pinsel und Staffelei"},
    {"mit Gitarre", "Gitarre"},
    {"im Liegestuhl", "Liegestuhl"},
    {"mit Schneeball", ""},
    {"beim Gärtnern", "Gießkanne"},
    {"mit Koffer", "Koffer"},
    {"als Koch", "Kochmütze"},
    {"als Detektiv", "Lupe"},
    {"beim Turnen", ""},
    {"mit Luftballon", "Luftballon"},
    {"mit Kompass", "Kompass"},
    {"beim Backen", "Kuchenblech"},
    {"mit Trommel", "Trommel"},
    {"auf Wanderschaft", "Wanderstab"},
    {"beim Zaubern", "Zauberstab"},
    {"mit Kerze", "Kerze"},
    {"beim Tanzen", ""},
    {"am Sandstrand", "Eimer und Schaufel"},
    {"mit Papierdrachen", "Drachenschnur"},
    {"beim Winken", ""},
    {"mit Geschenk", "Päckchen"},
    {"mit Fahne", "Fahne"},
    {"auf dem Schlitten", "Schlitten"},
    {"beim Frühstück", "Tasse"},
    {"mit Hammer", "Hammer"},
    {"beim Pfeifen", ""},
    {"mit Schild", "Schild"},
    {"beim Jonglieren", "drei Bälle"},
    {"mit Fotoapparat", "Fotoapparat"},
    {"beim Schwimmen", "Schwimmring"},
    {"mit Teddy", "Teddy"},
};

// The sv suffix matters: std::array takes its element type from the first initialiser, and plain
// literals would make it an array of const char*, which does not convert to the span of string
// views that VariantColours() returns. "weiß" and "grün" keep to the limit of 4 letters although
// they take 5 bytes.
constexpr std::array kVariantColours = {"rot"sv,  "blau"sv, "grün"sv, "gelb"sv, "weiß"sv,
                                        "hell"sv, "grau"sv, "rosa"sv, "lila"sv, "matt"sv};

// Words are unique within this list but not across lists: "Leuchtturm" is a puzzle motif as well.
constexpr std::array kKits = {
    "Bagger"sv,      "Kipplaster"sv,   "Kran"sv,           "Walze"sv,        "Betonmischer"sv,
    "Rennwagen"sv,   "Seifenkiste"sv,  "Löschfahrzeug"sv,  "Drehleiter"sv,   "Heißluftballon"sv,
    "Luftschiff"sv,  "Doppeldecker"sv, "Traktor"sv,        "Mähdrescher"sv,  "Dampflok"sv,
    "Güterwagen"sv,  "Rakete"sv,       "Mondauto"sv,       "Schlepper"sv,    "Ruderboot"sv,
    "Oldtimer"sv,    "Motorrad"sv,     "Windmühle"sv,      "Wasserrad"sv,    "Schneepflug"sv,
    "Pistenraupe"sv, "Geländewagen"sv, "Kettenfahrzeug"sv, "Hubschrauber"sv, "Karussell"sv,
    "Riesenrad"sv,   "Roboter"sv,      "Segelboot"sv,      "U-Boot"sv,       "Katamaran"sv,
    "Postauto"sv,    "Straßenbahn"sv,  "Gabelstapler"sv,   "Leuchtturm"sv,   "Tretboot"sv,
};

// The longest motifs, such as "Regenbogenbrücke", have 16 letters, which leaves room below the
// limit of 24.
constexpr std::array kPuzzleMotifs = {
    "Drachenburg"sv,      "Leuchtturm"sv,       "Eisbärfamilie"sv,  "Wüstenkarawane"sv, "Segelschiff"sv,
    "Jahrmarkt"sv,        "Sonnenblumenfeld"sv, "Vulkaninsel"sv,    "Bergsee"sv,        "Schneemannbau"sv,
    "Korallenriff"sv,     "Mondlandung"sv,      "Hühnerhof"sv,      "Pferdekoppel"sv,   "Kürbisernte"sv,
    "Dinosaurierwiese"sv, "Regenbogenbrücke"sv, "Zauberwald"sv,     "Hafenmole"sv,      "Giraffengehege"sv,
    "Ritterturnier"sv,    "Schatzhöhle"sv,      "Sternenhimmel"sv,  "Apfelbaum"sv,      "Fischerdorf"sv,
    "Wasserfall"sv,       "Flusspferde"sv,      "Windmühlenland"sv, "Seehundbank"sv,    "Herbstwald"sv,
    "Raumstation"sv,      "Tropenstrand"sv,
};

// Whole titles with their article, meant to stand on their own. A title with a comma, such as one
// with a subordinate clause, cannot be added, because the package format has no way to carry it.
constexpr std::array kComicEpisodes = {
    "Der verlorene Schlüssel"sv,
    "Ärger im Zauberwald"sv,
    "Das große Rennen"sv,
    "Die Nacht im Museum"sv,
    "Ein Schatz im Eis"sv,
    "Gespenster auf dem Dach"sv,
    "Der fliegende Teppich"sv,
    "Abenteuer am Nordpol"sv,
    "Die Reise zum Mond"sv,
    "Chaos in der Küche"sv,
    "Das Rätsel der Sphinx"sv,
    "Der falsche Koffer"sv,
    "Sturm auf hoher See"sv,
    "Die geheime Karte"sv,
    "Ein Tag im Zirkus"sv,
    "Der singende Kaktus"sv,
    "Verirrt im Labyrinth"sv,
    "Der Kuchenklau"sv,
    "Die Zeitmaschine"sv,
    "Ferien auf dem Bauernhof"sv,
    "Das Ungeheuer im See"sv,
    "Die Wette"sv,
    "Der Erfinderwettbewerb"sv,
    "Spuk im Schloss"sv,
    "Die verschwundene Krone"sv,
    "Ein Loch im Zaun"sv,
    "Der Geburtstagsdrache"sv,
    "Das Seifenkistenrennen"sv,
    "Schneechaos"sv,
    "Die Flaschenpost"sv,
};

// Remarks are kept as short phrases without commas for the same reason; two remarks for one item
// must not be joined into one entry with a comma.
constexpr std::array kItemNotes = {
    "selten"sv,
    "Fehldruck bekannt"sv,
    "Bemalung leicht abweichend"sv,
    "nur im Osterei"sv,
    "mit Stempel auf der Unterseite"sv,
    "gesucht"sv,
    "Erstauflage"sv,
    "auch ohne Beipackzettel gesammelt"sv,
};

} // namespace

// Returns a view of the table, not a copy. The inner series spans point to static arrays too, so a
// caller may keep a CategoryWords by value for as long as it likes.
std::span<const CategoryWords> Categories() {
    return kCategories;
}

std::span<const Activity> Activities() {
    return kActivities;
}

// The std::array converts to a span of const elements, and its length goes with it. Callers should
// use size() and not a fixed 10, so that the list can grow.
std::span<const std::string_view> VariantColours() {
    return kVariantColours;
}

std::span<const std::string_view> Kits() {
    return kKits;
}

std::span<const std::string_view> PuzzleMotifs() {
    return kPuzzleMotifs;
}

std::span<const std::string_view> ComicEpisodes() {
    return kComicEpisodes;
}

std::span<const std::string_view> ItemNotes() {
    return kItemNotes;
}

} // namespace vitrino::demo
