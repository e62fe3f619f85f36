/*
 * Checks the toolbars of the views: which buttons they show in which order, where separators
 * stand, and how a button's text is derived from its command's string. A toolbar is looked up by
 * id and holds command ids; ToolbarButtonText turns each into the text under the button.
 */
#include "res/ToolbarResources.h"
#include "res/StringTable.h"

#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace vitrino {
namespace {

// Separators are left out of buttonTexts, so their positions need the separate test below.
struct ToolbarCase {
    int id;
    std::vector<const char*> buttonTexts; // UTF-8, in button order
};

void PrintTo(const ToolbarCase& c, std::ostream* os) {
    *os << "toolbar " << c.id;
}

class ToolbarButtons : public ::testing::TestWithParam<ToolbarCase> {};

// The texts under the buttons are what the collector reads; they come from the command strings.
TEST_P(ToolbarButtons, ShowTheTextsOfTheirCommands) {
    const ToolbarResource* toolbar = FindToolbarResource(GetParam().id);
    ASSERT_NE(toolbar, nullptr);
    std::vector<std::string> texts;
    // The string table holds Windows-1252 while the cases are UTF-8, so each text is converted
    // before the comparison.
    for (const int command : toolbar->entries)
        if (command != kToolbarSeparator)
            texts.push_back(Utf8FromCp1252(ToolbarButtonText(command)));
    // Copied into strings so that the contents are compared and not the pointers.
    std::vector<std::string> expected(GetParam().buttonTexts.begin(), GetParam().buttonTexts.end());
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Views, ToolbarButtons,
                         ::testing::Values(ToolbarCase{128,
                                                       {"Zurück", "Neu", "Bearbeiten", "Löschen", "Suchen",
                                                        "Listen", "Statistik", "Update", "Info"}},
                                           ToolbarCase{129, {"Zurück", "Info"}},
                                           ToolbarCase{131,
                                                       {"Zurück", "Neu", "Bearbeiten", "Löschen", "Figur +1",
                                                        "Figur -1", "Serie +1", "Serie -1", "Info"}},
                                           ToolbarCase{146,
                                                       {"Zurück", "Meine Sammlung", "Doppelte", "Fehlen",
                                                        "Alle Figuren", "Ausgabe", "Optionen", "Info"}},
                                           ToolbarCase{147, {"Zurück", "Drucken", "Info"}}));

// A 0 in the entries is a separator; without the four of them, the eight commands match the eight
// texts expected for toolbar 146.
TEST(ToolbarResources, SeparatorsSitWhereTheToolbarsHaveThem) {
    const ToolbarResource* lists = FindToolbarResource(146);
    ASSERT_NE(lists, nullptr);
    const std::vector<int> entries(lists->entries.begin(), lists->entries.end());
    EXPECT_EQ(entries,
              (std::vector<int>{32775, 0, 32833, 32834, 32835, 32836, 0, 32839, 0, 32847, 0, 57664}));
}

TEST(ToolbarResources, UnknownToolbarIsNotFound) {
    EXPECT_EQ(FindToolbarResource(4711), nullptr);
}

// A command string holds a description, a line feed and the button text: "Ausgewähltes Objekt
// löschen\nLöschen" gives "Löschen".
TEST(ToolbarButtonText, TakesThePartAfterTheFirstLineFeed) {
    // The literal is split because the c would otherwise extend the hex escape.
    EXPECT_EQ(ToolbarButtonText(32796), "Zur\xFC"
                                        "ck");
    EXPECT_EQ(ToolbarButtonText(32814), "Listen");
}

TEST(ToolbarButtonText, UsesTheWholeStringWithoutLineFeedAndNoTextWithoutString) {
    EXPECT_EQ(ToolbarButtonText(1136), "Vorhanden"); // a string without line feed
    EXPECT_EQ(ToolbarButtonText(32999), "NO TEXT");
}

} // namespace
} // namespace vitrino
