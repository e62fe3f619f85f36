/*
 * Compares the program's menus with a written-out copy of them. Lines turns a menu's flat item
 * list into readable text lines, and the parameterized test compares these with the lines in
 * kMenuCases, looked up by menu id. A last test compares the two sets of ids, so that neither side
 * can hold a menu the other lacks. A deliberate change to a menu therefore has to be made in
 * kMenuCases as well.
 */
#include "res/MenuResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace vitrino {
namespace {

// One line per item, indented two blanks per level: "[title]" for a popup, "----" for a separator,
// "id text" for a command, followed by "  <shortcut>" when it has one.
std::vector<std::string> Lines(const MenuResource& menu) {
    std::vector<std::string> lines;
    for (const MenuItem& item : menu.items) {
        // The items form a flat list in which only the level tells the nesting. An item of level
        // 2, such as 3500 inside the icon size popup, starts with four blanks, so an item that
        // slips into another level changes its line.
        std::string line(static_cast<std::size_t>(item.level) * 2, ' ');
        // The id field also tells the kind of item: kMenuPopup marks a popup, 0 a separator, and
        // other values are the command itself. A popup's line shows no id, and a separator's line
        // drops any text it may have.
        if (item.commandId == kMenuPopup)
            line += std::string("[") + item.text + "]";
        else if (item.commandId == 0)
            line += "----";
        else
            line += std::to_string(item.commandId) + " " + item.text;
        // The shortcut is appended whatever the kind of item, so one set by mistake on a popup or
        // separator shows up as a difference. Command 32796 at level 1 becomes "  32796 Alle
        // &Kategorien anzeigen  <Alt+Home>".
        if (item.shortcut)
            line += std::string("  <") + item.shortcut + ">";
        lines.push_back(line);
    }
    return lines;
}

// The lines must be written exactly as Lines builds them, with the same indentation and two blanks
// before a shortcut.
struct MenuCase {
    int id;
    std::vector<std::string> lines;
};

// GoogleTest finds this function through the namespace of MenuCase, so it has to stay beside the
// type. Without it a failing case would be reported as a dump of its members instead of its menu
// id.
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << "menu " << c.id;
}

// The menus as the collector sees them: texts with their mnemonics, where the separators stand, which
// popup holds which command, one item per line. The shortcuts are the program's own choice.
// clang-format off
const MenuCase kMenuCases[] = {
    {128,
     {"[&Programm]",
      "  32871 &Datenübernahme",
      "  ----",
      "  32796 Alle &Kategorien anzeigen  <Alt+Home>",
      "  ----",
      "  32814 &Listen  <Ctrl+L>",
      "  32815 &Statistik  <Ctrl+T>",
      "  ----",
      "  32867 &Internetupdate",
      "  32888 Daten s&ichern",
      "  32889 Daten &wiederherstellen",
      "  3732 Letzte Wiederherstellung/Übernahme &rückgängig machen…",
      "  3770 &Automatische Sicherungen…",
      "  ----",
      "  57665 &Beenden  <Ctrl+Q>",
      "[&Bearbeiten]",
      "  3730 &Rückgängig  <Ctrl+Z>",
      "  3731 &Wiederholen  <Ctrl+Y>",
      "[&Daten]",
      "  32808 Neue &Kategorie  <Ctrl+Shift+N>",
      "  32809 Kategorie &bearbeiten",
      "  32810 Kategorie &löschen",
      "  ----",
      "  32793 Serie &anzeigen",
      "  32811 Neue &Serie  <Ctrl+N>",
      "  32802 Serie b&earbeiten  <Ctrl+E>",
      "  32820 Serie lösche&n  <Del>",
      "  ----",
      "  32828 Serien/Figuren s&uchen  <Ctrl+F>",
      "[&Ansicht]",
      "  59392 &Symbolleiste",
      "  59393 Status&leiste",
      "  ----",
      "  [Symbol&größe]",
      "    3500 &Klein",
      "    3501 &Mittel",
      "    3502 &Groß",
      "[&Hilfe]",
      "  32852 &Handbuch  <F1>",
      "  ----",
      "  57664 &Info..."}},
    {129,
     {"[&Datei]",
      "  32779 VitrinoObject",
      "  ----",
      "  32775 &Zurück  <Alt+Left>",
      "[Daten]",
      "  32784 &Neu",
      "  32782 &Bearbeiten",
      "  32786 &Löschen  <Del>",
      "  ----",
      "  32803 &Paket erstellen",
      "  32869 &Testpaket erstellen",
      "  ----",
      "  32791 IDs neu berechnen",
      "  ----",
      "  32885 &Admin-Edit",
      "[&Ansicht]",
      "  59392 &Symbolleiste",
      "  59393 Status&leiste",
      "[&Hilfe]",
      "  57664 &Info über vitrino3..."}},
    {131,
     {"[&Serie]",
      "  32802 &Serie bearbeiten  <Ctrl+E>",
      "  ----",
      "  32775 &Zurück  <Alt+Left>",
      "[&Bearbeiten]",
      "  3730 &Rückgängig  <Ctrl+Z>",
      "  3731 &Wiederholen  <Ctrl+Y>",
      "[&Figuren]",
      "  32784 &Neu  <Ctrl+N>",
      "  32782 &Bearbeiten  <F2>",
      "  32786 &Löschen  <Del>",
      "  ----",
      "  32857 &Alle Figuren +1  <Ctrl++>",
      "  32858 Alle Figuren -1  <Ctrl+->",
      "  ----",
      "  32859 Figur +1  <+>",
      "  32860 Figur -1  <->",
      "[&Ansicht]",
      "  59392 &Symbolleiste",
      "  59393 Status&leiste",
      "  ----",
      "  [Symbol&größe]",
      "    3500 &Klein",
      "    3501 &Mittel",
      "    3502 &Groß",
      "[&Hilfe]",
      "  32852 &Handbuch  <F1>",
      "  ----",
      "  57664 &Info..."}},
    {146,
     {"[&Listen]",
      "  32847 &Optionen",
      "  ----",
      "  32833 &Meine Sammlung  <Ctrl+1>",
      "  32834 &Doppelte Figuren  <Ctrl+2>",
      "  32835 &Fehlende Figuren  <Ctrl+3>",
      "  32836 &Alle Figuren  <Ctrl+4>",
      "  ----",
      "  3640 &Tauschpartner vergleichen…",
      "  ----",
      "  32775 &Zurück  <Alt+Left>",
      "[&Ausgabe]",
      "  32843 &Drucken  <Ctrl+P>",
      "  32844 &HTML-Seite",
      "  32845 &Textdatei",
      "  3690 &CSV (UTF-8)...",
      "  3691 Als &PDF speichern...",
      "[&Ansicht]",
      "  59392 &Symbolleiste",
      "  59393 Status&leiste",
      "[&Hilfe]",
      "  32852 &Handbuch  <F1>",
      "  ----",
      "  57664 &Info..."}},
    {147,
     {"[&Statistik]",
      "  32843 Liste &drucken  <Ctrl+P>",
      "  3690 Liste als &CSV (UTF-8)...",
      "  3691 Liste als &PDF speichern...",
      "  ----",
      "  32775 &Zurück  <Alt+Left>",
      "[&Ansicht]",
      "  59392 &Symbolleiste",
      "  59393 Status&leiste",
      "[&Hilfe]",
      "  32852 &Handbuch  <F1>",
      "  ----",
      "  57664 &Info..."}},
    // The right-click menus of the overview's two lists and the lists view's output drop-down: only
    // their first popup is shown, its title never.
    {144, {"[Kontext]", "  32793 &Anzeigen", "  32784 &Neu ", "  32782 &Bearbeiten", "  32786 &Löschen"}},
    {145, {"[Kontext]", "  32827 &Anzeigen", "  32824 &Neu ", "  32825 &Bearbeiten", "  32826 &Löschen"}},
    {150, {"[Ausgabe]", "  32843 &Drucken", "  32844 &HTML-Seite", "  32845 &Textdatei", "  3690 &CSV (UTF-8)...",
           "  3691 Als &PDF speichern..."}},
};
// clang-format on

class MenuTable : public ::testing::TestWithParam<MenuCase> {};

// The lists are compared as a whole, so a missing, added or moved item fails as much as a changed
// text. Blanks count too: "32784 &Neu " in menu 144 ends in one.
TEST_P(MenuTable, HoldTheMenuItemByItem) {
    const MenuResource* menu = FindMenuResource(GetParam().id);
    // Has to be fatal, because the next line dereferences the pointer.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Lines(*menu), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(AllMenus, MenuTable, ::testing::ValuesIn(kMenuCases));

// A menu added to the resources without a case above would go unchecked.
TEST(MenuResourceList, HoldsExactlyTheMenusCheckedAbove) {
    // Ids are collected in vectors rather than sets so that duplicates survive: a menu listed
    // twice in the resources but once above makes the lengths differ.
    std::vector<int> resources;
    for (const MenuResource& menu : MenuResources())
        resources.push_back(menu.id);
    std::vector<int> checked;
    for (const MenuCase& c : kMenuCases)
        checked.push_back(c.id);
    // The order of the menus in either table doesn't matter, so both lists are sorted before they
    // are compared.
    std::ranges::sort(resources);
    std::ranges::sort(checked);
    EXPECT_EQ(resources, checked);
    // An id that belongs to no menu gives a null pointer, which callers have to check for.
    EXPECT_EQ(FindMenuResource(4711), nullptr);
}

} // namespace
} // namespace vitrino
