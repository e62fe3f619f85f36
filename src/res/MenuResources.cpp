/*
 * Holds the menus as constant tables and looks one up by its resource id. Each table is flat: the
 * level number alone carries the nesting, and an item belongs to the nearest popup above it that
 * is one level higher, so the order of the lines is part of the data. kMenus ties the tables to
 * their ids, and the two functions at the end hand out views of that static data, which callers
 * neither own nor free.
 */
#include "MenuResources.h"

#include <algorithm>

namespace vitrino {
namespace {

// Keeps the popup lines as short as the item lines. The command ids in the tables are positive and
// a separator has 0, so -1 cannot be mistaken for either.
constexpr int P = kMenuPopup;

// Shortcuts follow the desktop's conventions; the design's own accelerators are kept where it has them.
constexpr MenuItem kOverview[] = {
    {0, P, "&Programm"},
    {1, 32871, "&Datenübernahme"},
    {1, 0, nullptr},
    {1, 32796, "Alle &Kategorien anzeigen", "Alt+Home"},
    {1, 0, nullptr},
    {1, 32814, "&Listen", "Ctrl+L"},
    {1, 32815, "&Statistik", "Ctrl+T"},
    {1, 0, nullptr},
    {1, 32867, "&Internetupdate"},
    {1, 32888, "Daten s&ichern"},
    {1, 32889, "Daten &wiederherstellen"},
    {1, 3732, "Letzte Wiederherstellung/Übernahme &rückgängig machen…"},
    {1, 3770, "&Automatische Sicherungen…"},
    {1, 0, nullptr},
    {1, 57665, "&Beenden", "Ctrl+Q"},
    {0, P, "&Bearbeiten"},
    {1, 3730, "&Rückgängig", "Ctrl+Z"},
    {1, 3731, "&Wiederholen", "Ctrl+Y"},
    {0, P, "&Daten"},
    {1, 32808, "Neue &Kategorie", "Ctrl+Shift+N"},
    {1, 32809, "Kategorie &bearbeiten"},
    {1, 32810, "Kategorie &löschen"},
    {1, 0, nullptr},
    {1, 32793, "Serie &anzeigen"},
    {1, 32811, "Neue &Serie", "Ctrl+N"},
    {1, 32802, "Serie b&earbeiten", "Ctrl+E"},
    {1, 32820, "Serie lösche&n", "Del"},
    {1, 0, nullptr},
    {1, 32828, "Serien/Figuren s&uchen", "Ctrl+F"},
    {0, P, "&Ansicht"},
    {1, 59392, "&Symbolleiste"},
    {1, 59393, "Status&leiste"},
    {1, 0, nullptr},
    {1, P, "Symbol&größe"},
    {2, 3500, "&Klein"},
    {2, 3501, "&Mittel"},
    {2, 3502, "&Groß"},
    {0, P, "&Hilfe"},
    {1, 32852, "&Handbuch", "F1"},
    {1, 0, nullptr},
    {1, 57664, "&Info..."},
};

// Several command ids recur in other tables with their own text and keys: 32782 has no shortcut
// here but F2 in kSeries, and 32784 has none here but Ctrl+N there. An id alone therefore does not
// tell which menu a command came from.
constexpr MenuItem kAdmin[] = {
    {0, P, "&Datei"},
    {1, 32779, "VitrinoObject"},
    {1, 0, nullptr},
    {1, 32775, "&Zurück", "Alt+Left"},
    {0, P, "Daten"},
    {1, 32784, "&Neu"},
    {1, 32782, "&Bearbeiten"},
    {1, 32786, "&Löschen", "Del"},
    {1, 0, nullptr},
    {1, 32803, "&Paket erstellen"},
    {1, 32869, "&Testpaket erstellen"},
    {1, 0, nullptr},
    {1, 32791, "IDs neu berechnen"},
    {1, 0, nullptr},
    {1, 32885, "&Admin-Edit"},
    {0, P, "&Ansicht"},
    {1, 59392, "&Symbolleiste"},
    {1, 59393, "Status&leiste"},
    {0, P, "&Hilfe"},
    {1, 57664, "&Info über vitrino3..."},
};

// In "Ctrl++" the first plus joins the modifier and the second is the key itself, while "+" and
// "-" further down are bare keys without a modifier. The three size items have level 2 and so
// belong to the level 1 popup just above them; the following level 0 line closes both levels.
constexpr MenuItem kSeries[] = {
    {0, P, "&Serie"},
    {1, 32802, "&Serie bearbeiten", "Ctrl+E"},
    {1, 0, nullptr},
    {1, 32775, "&Zurück", "Alt+Left"},
    {0, P, "&Bearbeiten"},
    {1, 3730, "&Rückgängig", "Ctrl+Z"},
    {1, 3731, "&Wiederholen", "Ctrl+Y"},
    {0, P, "&Figuren"},
    {1, 32784, "&Neu", "Ctrl+N"},
    {1, 32782, "&Bearbeiten", "F2"},
    {1, 32786, "&Löschen", "Del"},
    {1, 0, nullptr},
    {1, 32857, "&Alle Figuren +1", "Ctrl++"},
    {1, 32858, "Alle Figuren -1", "Ctrl+-"},
    {1, 0, nullptr},
    {1, 32859, "Figur +1", "+"},
    {1, 32860, "Figur -1", "-"},
    {0, P, "&Ansicht"},
    {1, 59392, "&Symbolleiste"},
    {1, 59393, "Status&leiste"},
    {1, 0, nullptr},
    {1, P, "Symbol&größe"},
    {2, 3500, "&Klein"},
    {2, 3501, "&Mittel"},
    {2, 3502, "&Groß"},
    {0, P, "&Hilfe"},
    {1, 32852, "&Handbuch", "F1"},
    {1, 0, nullptr},
    {1, 57664, "&Info..."},
};

// The five commands of the output popup, 32843 to 32845 and 3690 to 3691, are repeated in
// kListOutput. An output kind added here appears in the drop-down only if it is entered there as
// well.
constexpr MenuItem kLists[] = {
    {0, P, "&Listen"},
    {1, 32847, "&Optionen"},
    {1, 0, nullptr},
    {1, 32833, "&Meine Sammlung", "Ctrl+1"},
    {1, 32834, "&Doppelte Figuren", "Ctrl+2"},
    {1, 32835, "&Fehlende Figuren", "Ctrl+3"},
    {1, 32836, "&Alle Figuren", "Ctrl+4"},
    {1, 0, nullptr},
    {1, 3640, "&Tauschpartner vergleichen…"},
    {1, 0, nullptr},
    {1, 32775, "&Zurück", "Alt+Left"},
    {0, P, "&Ausgabe"},
    {1, 32843, "&Drucken", "Ctrl+P"},
    {1, 32844, "&HTML-Seite"},
    {1, 32845, "&Textdatei"},
    {1, 3690, "&CSV (UTF-8)..."},
    {1, 3691, "Als &PDF speichern..."},
    {0, P, "&Ansicht"},
    {1, 59392, "&Symbolleiste"},
    {1, 59393, "Status&leiste"},
    {0, P, "&Hilfe"},
    {1, 32852, "&Handbuch", "F1"},
    {1, 0, nullptr},
    {1, 57664, "&Info..."},
};

// Printing, CSV and PDF use the same command ids as in kLists, under texts that speak of the list.
constexpr MenuItem kStatistics[] = {
    {0, P, "&Statistik"},
    {1, 32843, "Liste &drucken", "Ctrl+P"},
    {1, 3690, "Liste als &CSV (UTF-8)..."},
    {1, 3691, "Liste als &PDF speichern..."},
    {1, 0, nullptr},
    {1, 32775, "&Zurück", "Alt+Left"},
    {0, P, "&Ansicht"},
    {1, 59392, "&Symbolleiste"},
    {1, 59393, "Status&leiste"},
    {0, P, "&Hilfe"},
    {1, 32852, "&Handbuch", "F1"},
    {1, 0, nullptr},
    {1, 57664, "&Info..."},
};

// Context menus of the overview's lists, and the lists view's output drop-down: one popup each.
constexpr MenuItem kSeriesListContext[] = {
    {0, P, "Kontext"},
    {1, 32793, "&Anzeigen"},
    {1, 32784, "&Neu "},
    {1, 32782, "&Bearbeiten"},
    {1, 32786, "&Löschen"},
};

// The category commands have ids of their own, 32824 to 32827, so they differ from those of
// kSeriesListContext. The menu bar in kOverview uses yet other ids for new, edit and delete, 32808
// to 32810.
constexpr MenuItem kCategoryListContext[] = {
    {0, P, "Kontext"},
    {1, 32827, "&Anzeigen"},
    {1, 32824, "&Neu "},
    {1, 32825, "&Bearbeiten"},
    {1, 32826, "&Löschen"},
};

// Repeats the output commands of kLists in the same order, without the Ctrl+P that the menu bar
// shows for printing.
constexpr MenuItem kListOutput[] = {
    {0, P, "Ausgabe"},
    {1, 32843, "&Drucken"},
    {1, 32844, "&HTML-Seite"},
    {1, 32845, "&Textdatei"},
    {1, 3690, "&CSV (UTF-8)..."},
    {1, 3691, "Als &PDF speichern..."},
};

// Each array becomes a span of its full length, so a line added to a table needs no count changed
// here. The order of the rows is free, but an id must stay unique, because the lookup stops at the
// first match.
constexpr MenuResource kMenus[] = {
    {128, kOverview},          {129, kAdmin},   {131, kSeries},   {146, kLists}, {147, kStatistics},
    {144, kSeriesListContext}, {145, kCategoryListContext}, {150, kListOutput},
};

} // namespace

std::span<const MenuResource> MenuResources() {
    return kMenus;
}

const MenuResource* FindMenuResource(int id) {
    // A linear search that compares the id member alone: 131 stops at the third row, while 130
    // matches none and reaches the end.
    const auto found = std::ranges::find(kMenus, id, &MenuResource::id);
    // An unknown id gives a null pointer, which the caller has to check. Otherwise the result
    // points into kMenus and stays valid for the whole run.
    return found == std::end(kMenus) ? nullptr : &*found;
}

} // namespace vitrino
