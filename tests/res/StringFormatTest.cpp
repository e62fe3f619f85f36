/*
 * Checks how placeholders in texts are matched with arguments and filled. The static assertions
 * cover the check at compile time, PlaceholderKinds the reading of a text into one letter per
 * placeholder, and FillPlaceholders the output itself, measured against snprintf. FormatString
 * comes last and joins these with real texts of the string table.
 */
#include "res/StringFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace vitrino {
namespace {

// What compiles: the argument types must fill the placeholders one by one.
static_assert(ArgumentsFit<int, int, int>("ddd"));
static_assert(ArgumentsFit<unsigned long, unsigned long, std::string>("uus"));
// A long counts as d. Pointers, character arrays and string views all count as s, so string
// literals can be passed directly.
static_assert(ArgumentsFit<long, const char*, char[4], std::string_view>("dsss"));
static_assert(ArgumentsFit<>(""));
// Too few arguments are refused, and so are too many.
static_assert(!ArgumentsFit<int, int>("ddd"));
static_assert(!ArgumentsFit<int, int, int, int>("ddd"));
// The right types in the wrong order don't fit either.
static_assert(!ArgumentsFit<std::string, int>("ds"));
// Signed and unsigned are kept apart in both directions, with no silent conversion.
static_assert(!ArgumentsFit<int>("u"));
static_assert(!ArgumentsFit<unsigned>("d"));
// C++ would turn bool and char into int without a word; here they are refused.
static_assert(!ArgumentsFit<bool>("d"));
static_assert(!ArgumentsFit<char>("d"));
static_assert(!ArgumentsFit<double>("d"));

// In kinds, d stands for a signed number, u for an unsigned one, s for a text and ? for a
// placeholder that cannot be read.
struct KindsCase {
    const char* text;
    const char* kinds;
};

void PrintTo(const KindsCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PlaceholderKindsOfText : public ::testing::TestWithParam<KindsCase> {};

// The test of the table relies on this reading: a slip must not pass for a placeholder it isn't.
TEST_P(PlaceholderKindsOfText, AreReadInOrderAndSlipsAreMarked) {
    EXPECT_EQ(PlaceholderKinds(GetParam().text), GetParam().kinds);
}

// In "%%d" the two percent signs form one escaped sign, so the d is plain text. Blank and plus
// flags, a precision and a width too large to hold are valid or near-valid printf forms that are
// still marked as slips. Reading goes on after a good placeholder: "%s%" gives "s?".
INSTANTIATE_TEST_SUITE_P(Texts, PlaceholderKindsOfText,
                         ::testing::Values(KindsCase{"kein Platzhalter", ""},
                                           KindsCase{"%d neue, %s alte", "ds"}, KindsCase{"Jahr %04d", "d"},
                                           KindsCase{"%-5s|%5d", "sd"}, KindsCase{"Size=%lu", "u"},
                                           KindsCase{"%ld und %lld und %i", "ddd"},
                                           KindsCase{"100%% sicher", ""}, KindsCase{"%%d", ""},
                                           KindsCase{"am Ende %", "?"}, KindsCase{"am Ende %04", "?"},
                                           KindsCase{"%x", "?"}, KindsCase{"% d", "?"}, KindsCase{"%S", "?"},
                                           KindsCase{"%.2s", "?"}, KindsCase{"%+d", "?"},
                                           KindsCase{"%llld", "?"}, KindsCase{"%-%", "?"},
                                           KindsCase{"%99999999999999999999d", "?"}, KindsCase{"%s%", "s?"}));

// printf is the measure: the texts must come out byte for byte as they always did.
TEST(FillPlaceholders, WritesNumbersAndTextsAsPrintfDoes) {
    struct Case {
        const char* text;
        int number;
    };
    // The edge cases are the sign before the zeros (-7 gives -007), a number wider than its field
    // (123456 stays whole), a minus flag that overrides the zero flag (7 gives "7   |") and
    // INT_MIN, whose magnitude doesn't fit an int.
    for (const Case& c : std::vector<Case>{{"%d", 0},
                                           {"%d", -42},
                                           {"%d", INT_MIN},
                                           {"%04d", 7},
                                           {"%04d", -7},
                                           {"%04d", 123456},
                                           {"%4d|", 7},
                                           {"%-4d|", -7},
                                           {"%-04d|", 7},
                                           {"Serie-Nr.%i", 12}}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, c.text, c.number);
        // The kind is d for %i too.
        const FormatArgument argument{.kind = 'd', .number = c.number};
        EXPECT_EQ(FillPlaceholders(c.text, {&argument, 1}), expected) << c.text << " with " << c.number;
    }

    char expected[64];
    std::snprintf(expected, sizeof expected, "Size=%lu ControlSize=%lu", ULONG_MAX, 304ul);
    // ULONG_MAX needs the unsigned field, as it exceeds the range of a signed number of the same
    // size.
    const FormatArgument sizes[] = {{.kind = 'u', .unsignedNumber = ULONG_MAX},
                                    {.kind = 'u', .unsignedNumber = 304}};
    EXPECT_EQ(FillPlaceholders("Size=%lu ControlSize=%lu", sizes), expected);

    // Gives "[   ab][cd   ]", then the three umlaut bytes unchanged, and a single percent sign.
    std::snprintf(expected, sizeof expected, "[%5s][%-5s][%s] 100%%", "ab", "cd", "\xE4\xF6\xFC");
    const FormatArgument texts[] = {
        {.kind = 's', .text = "ab"}, {.kind = 's', .text = "cd"}, {.kind = 's', .text = "\xE4\xF6\xFC"}};
    EXPECT_EQ(FillPlaceholders("[%5s][%-5s][%s] 100%%", texts), expected);
}

TEST(FillPlaceholders, InsertsArgumentsAsTheyAreWithoutReadingThemAgain) {
    const FormatArgument arguments[] = {{.kind = 's', .text = "50%d %s"}, {.kind = 'd', .number = 3}};
    // If the inserted text were read again, its %d would swallow the 3.
    EXPECT_EQ(FillPlaceholders("%s und %d", arguments), "50%d %s und 3");
}

// Only a broken table gets here (its test fails first); the text must still come out whole.
TEST(FillPlaceholders, LeavesAPlaceholderWithoutAFittingArgumentAsItIsWritten) {
    const FormatArgument number{.kind = 'd', .number = 5};
    EXPECT_EQ(FillPlaceholders("%s Stück", {&number, 1}), "%s Stück");
    // The one argument is used up by the first placeholder, so the second stays as written.
    EXPECT_EQ(FillPlaceholders("%d von %d", {&number, 1}), "5 von %d");
    EXPECT_EQ(FillPlaceholders("% d, %x und %", {&number, 1}), "% d, %x und %");
    EXPECT_EQ(FillPlaceholders("%9999999999d|", {&number, 1}), "%9999999999d|");
    EXPECT_EQ(FillPlaceholders("nichts", {&number, 1}), "nichts");
}

TEST(FormatString, FillsATextOfTheTable) {
    EXPECT_EQ(FormatString(StringId::NeueSerienEingefuegt, 1, 22, 333),
              "Es wurden 1 neue Kategorie(n), 22 neue Serie(n) und 333 neue Figur(en) eingef\xFCgt.");
    // The year 987 comes out as 0987, padded to four digits.
    EXPECT_EQ(FormatString(StringId::SerieTitel, std::string("Happy Hippos"), 3, 987),
              "Happy Hippos\nSerie Nr.3 aus dem Jahr 0987");
    // The literals are split after \xFC and \xE4 because the b and d that follow are hex digits
    // and would be read as part of the escape.
    EXPECT_EQ(FormatString(StringId::ControlSizeWarnung, 300ul, 304ul, "/tmp/a.dat"),
              "WARNUNG!!\nControlSize stimmt nicht \xFC"
              "berein.\nSize=300 ControlSize=304\nDaten k\xF6nnen besch\xE4"
              "digt werden!!Datei /tmp/a.dat");
    EXPECT_EQ(FormatString(StringId::TitelStatistik), "Statistik");
}

} // namespace
} // namespace vitrino
