/*
 * Checks which buttons, icon and default answer a message box gets for its text. The first test
 * looks up chosen texts through FindMessageStyle and compares them with expected values. The
 * second walks the whole style table and checks general rules, so it also covers entries that have
 * no case of their own.
 */
#include "res/MessageStyles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace vitrino {
namespace {

// The default answer is the one that Enter gives, written as the Windows IDs for the buttons. It
// must be one of the buttons shown, such as IDNO for YesNo.
struct StyleCase {
    StringId id;
    MessageButtons buttons;
    MessageIcon icon;
    MessageAnswer defaultAnswer;
};

// Reports the numeric id, which identifies the failing text, as the enumerator's name is not
// available at run time.
void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << "text " << static_cast<int>(c.id);
}

class MessageStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MessageStyles, GiveEachTextTheBoxItsSituationCallsFor) {
    const StyleCase& c = GetParam();
    const auto style = FindMessageStyle(c.id);
    // Stops the test when the text has no style, since the lines below dereference the optional.
    ASSERT_TRUE(style.has_value());
    EXPECT_EQ(style->buttons, c.buttons);
    EXPECT_EQ(style->icon, c.icon);
    EXPECT_EQ(style->defaultAnswer, c.defaultAnswer);
}

// Short names that keep each case of the table below on one line. The error icon has none and is
// written out there.
constexpr auto Ok = MessageButtons::Ok;
constexpr auto OkCancel = MessageButtons::OkCancel;
constexpr auto YesNo = MessageButtons::YesNo;
constexpr auto RetryCancel = MessageButtons::RetryCancel;
constexpr auto Question = MessageIcon::Question;
constexpr auto Warning = MessageIcon::Warning;
constexpr auto Information = MessageIcon::Information;

// Questions that download, delete or rewrite answer No or Cancel to Enter; refusals warn; reports inform.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageStyles,
    ::testing::Values(StyleCase{StringId::UpdateGefundenFrage, YesNo, Question, IDNO},
                      StyleCase{StringId::IdsNeuBerechnenWarnung, OkCancel, Question, IDCANCEL},
                      StyleCase{StringId::DatenuebernahmeWarnung, OkCancel, Question, IDCANCEL},
                      StyleCase{StringId::KategorieLoeschenFrage, OkCancel, Question, IDCANCEL},
                      StyleCase{StringId::SerieLoeschenFrage, OkCancel, Question, IDCANCEL},
                      StyleCase{StringId::FigurLoeschenFrage, OkCancel, Question, IDCANCEL},
                      StyleCase{StringId::AdminLoeschenFrage, OkCancel, Question, IDCANCEL},
                      StyleCase{StringId::BildzuordnungAufhebenFrage, YesNo, Question, IDNO},
                      StyleCase{StringId::BilddateiLoeschenFrage, YesNo, Question, IDNO},
                      StyleCase{StringId::NeuerEintragNichtGespeichert, RetryCancel, Warning, IDCANCEL},
                      StyleCase{StringId::KategorieNichtLeer, Ok, Warning, IDOK},
                      StyleCase{StringId::SerieNichtLeer, Ok, Warning, IDOK},
                      StyleCase{StringId::StandardfigurNichtLoeschbar, Ok, Warning, IDOK},
                      StyleCase{StringId::SuchtextZuLang, Ok, Warning, IDOK},
                      StyleCase{StringId::WarnungQuellverzeichnis, Ok, Warning, IDOK},
                      StyleCase{StringId::UpdateLadefehler, Ok, Warning, IDOK},
                      StyleCase{StringId::UebernahmeAbgebrochen, Ok, Warning, IDOK},
                      StyleCase{StringId::KomponentenFehler, Ok, MessageIcon::Error, IDOK},
                      StyleCase{StringId::UpdateGeladen, Ok, Information, IDOK},
                      StyleCase{StringId::UebernahmeFertig, Ok, Information, IDOK},
                      StyleCase{StringId::AdminFertig, Ok, Information, IDOK}));

// A new entry with a choice must default to No or Cancel, whichever its box offers; Yes, Retry, or
// OK beside a Cancel button fails here. A box with only an OK button has nothing to choose and
// must default to IDOK.
TEST(MessageStyleTable, EveryBoxHasAnIconAndEveryChoiceDefaultsToTheSafeAnswer) {
    for (const TextMessageStyle& entry : kMessageStyles) {
        // Adds the text's id to each failure below, which would otherwise not tell the entry.
        SCOPED_TRACE(static_cast<int>(entry.id));
        EXPECT_NE(entry.style.icon, MessageIcon::None);
        if (entry.style.buttons == MessageButtons::Ok)
            EXPECT_EQ(entry.style.defaultAnswer, IDOK);
        else
            EXPECT_TRUE(entry.style.defaultAnswer == IDNO || entry.style.defaultAnswer == IDCANCEL);
        // The count includes the entry itself, so 1 means no duplicate.
        EXPECT_EQ(std::ranges::count(kMessageStyles, entry.id, &TextMessageStyle::id), 1) << "listed once";
    }
}

} // namespace
} // namespace vitrino
