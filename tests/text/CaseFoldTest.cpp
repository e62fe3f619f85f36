/*
 * Pins down how single bytes and whole texts in Windows-1252 change case, compare without regard
 * to case and sort as names. Tables of cases drive most tests; a loop over all 256 byte values
 * then checks that the two case mappings agree with each other. Comparisons and sort keys are
 * tested apart because they treat letters differently: ß matches only itself in a comparison but
 * becomes SS in a sort key.
 */
#include "text/CaseFold.h"

#include "support/DisplayNameOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vitrino {
namespace {

// The two forms of one letter, each a single Windows-1252 byte.
struct LetterPair {
    char capital;
    char small;
};

class CaseFoldPairs : public ::testing::TestWithParam<LetterPair> {};

// Each direction is also tried on a letter already in the target case, which must come back
// unchanged.
TEST_P(CaseFoldPairs, MapBothWays) {
    const auto [capital, small] = GetParam();
    EXPECT_EQ(FoldCase(capital), small);
    EXPECT_EQ(FoldCase(small), small);
    EXPECT_EQ(UpperCase(std::string(1, small)), std::string(1, capital));
    EXPECT_EQ(UpperCase(std::string(1, capital)), std::string(1, capital));
}

// The distance between the two forms varies: 0x20 for A and À, 0x10 for Š (8A to 9A) and 0x60 for
// Ÿ (9F to FF). Adding one fixed offset would therefore fail some of these rows.
INSTANTIATE_TEST_SUITE_P(Cp1252Letters, CaseFoldPairs,
                         ::testing::Values(LetterPair{'A', 'a'}, LetterPair{'Z', 'z'},
                                           LetterPair{'\xC0', '\xE0'},   // À à
                                           LetterPair{'\xC4', '\xE4'},   // Ä ä
                                           LetterPair{'\xD6', '\xF6'},   // Ö ö
                                           LetterPair{'\xD8', '\xF8'},   // Ø ø
                                           LetterPair{'\xDC', '\xFC'},   // Ü ü
                                           LetterPair{'\xDE', '\xFE'},   // Þ þ
                                           LetterPair{'\x8A', '\x9A'},   // Š š
                                           LetterPair{'\x8C', '\x9C'},   // Œ œ
                                           LetterPair{'\x8E', '\x9E'},   // Ž ž
                                           LetterPair{'\x9F', '\xFF'})); // Ÿ ÿ

class CaseFoldCaseless : public ::testing::TestWithParam<char> {};

// Several of these bytes would be changed by a careless range check: × (D7) and ÷ (F7) lie 0x20
// apart like a letter pair, and ß (DF) plus 0x20 would give ÿ (FF). The signs @, [, ` and { sit
// directly beside the ranges A to Z and a to z.
TEST_P(CaseFoldCaseless, StaysAsItIs) {
    EXPECT_EQ(FoldCase(GetParam()), GetParam());
    EXPECT_EQ(UpperCase(std::string(1, GetParam())), std::string(1, GetParam()));
}

// ß, ×, ÷, µ, ª, €, NUL and the ASCII neighbours of the letters
INSTANTIATE_TEST_SUITE_P(Bytes, CaseFoldCaseless,
                         ::testing::Values('\xDF', '\xD7', '\xF7', '\xB5', '\xAA', '\x80', '\0', '@', '[',
                                           '`', '{', '1'));

TEST(CaseFold, UpperAndLowerCaseUndoEachOther) {
    for (int byte = 0; byte < 256; ++byte) {
        // Built by count, so that byte 0 gives a text of length one and not an empty one.
        const std::string c(1, static_cast<char>(byte));
        const std::string upper = UpperCase(c);
        const char lower = FoldCase(c[0]);
        // Only a byte that changes has something to undo. For 'a' the upper form is "A", which
        // must fold back to 'a'; for '1' both checks are skipped.
        if (upper != c) {
            EXPECT_EQ(FoldCase(upper[0]), c[0]) << byte;
        }
        // The opposite way: two capitals folding to the same small letter would show up here,
        // since only one of them could come back.
        if (lower != c[0]) {
            EXPECT_EQ(UpperCase(std::string(1, lower)), c) << byte;
        }
    }
}

TEST(CaseFold, UpperCaseKeepsEveryOtherByteOfAText) {
    EXPECT_EQ(UpperCase("Zubeh\xF6r f\xFCr 12,50 \x80"), "ZUBEH\xD6R F\xDCR 12,50 \x80");
    // The length is given because a plain literal would end at the NUL; the letter behind it must
    // still be converted.
    EXPECT_EQ(UpperCase(std::string("a\0b", 3)), std::string("A\0B", 3));
}

// Here a is the text searched and b the text looked for, so the order matters for the last two
// results. A row with equal set has the other two set as well, and startsWith implies contains.
struct CompareCase {
    const char* a;
    const char* b;
    bool equal;
    bool startsWith;
    bool contains;
};

// GoogleTest finds this through the namespace of the type, so it has to stay beside it; otherwise
// a failure would show the struct's raw bytes.
void PrintTo(const CompareCase& c, std::ostream* os) {
    *os << '"' << c.a << "\" / \"" << c.b << '"';
}

class CaseFoldComparisons : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CaseFoldComparisons, IgnoreCase) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal);
    EXPECT_EQ(StartsWithIgnoringCase(c.a, c.b), c.startsWith);
    EXPECT_EQ(ContainsIgnoringCase(c.a, c.b), c.contains);
}

// An empty b is a prefix and a part of every text, even of an empty one. "vitrino3 /VERSION"
// contains "/version" but does not start with it. STRASSE and straße differ, as no letter is
// expanded here. Some literals are split because a hex escape swallows every hex digit behind it:
// the A of "ARKA" would otherwise join \x8A.
INSTANTIATE_TEST_SUITE_P(Texts, CaseFoldComparisons,
                         ::testing::Values(CompareCase{"", "", true, true, true},
                                           CompareCase{"x", "", false, true, true},
                                           CompareCase{"", "x", false, false, false},
                                           CompareCase{"[KATEGORIE]", "[Kategorie]", true, true, true},
                                           CompareCase{"\xC4PFEL", "\xE4pfel", true, true, true},
                                           CompareCase{"\x8A"
                                                       "ARKA",
                                                       "\x9A"
                                                       "arka",
                                                       true, true, true},
                                           CompareCase{"<GROUP>2001", "<group>", false, true, true},
                                           CompareCase{"<gr", "<group>", false, false, false},
                                           CompareCase{"vitrino3 /VERSION", "/version", false, false, true},
                                           CompareCase{"/versio", "/version", false, false, false},
                                           CompareCase{"STRASSE",
                                                       "stra\xDF"
                                                       "e",
                                                       false, false, false},
                                           CompareCase{"\xD7", "\xF7", false, false, false}));

// A name as entered and the key it is sorted by.
struct SortKeyCase {
    const char* name;
    const char* key;
};

void PrintTo(const SortKeyCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class NameSortKeys : public ::testing::TestWithParam<SortKeyCase> {};

TEST_P(NameSortKeys, SpellLettersAsTheirBaseLetters) {
    EXPECT_EQ(NameSortKey(GetParam().name), GetParam().key);
}

// A key can be longer than its name: Æ, œ and Þ are three bytes and give the six of "AEOETH".
// Accents are dropped and small letters become capitals, while signs such as ×, ÷ and µ and the
// digits pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Names, NameSortKeys,
                         ::testing::Values(SortKeyCase{"Stra\xDF"
                                                       "e",
                                                       "STRASSE"},
                                           SortKeyCase{"\xC4\xE4\xD6\xF6\xDC\xFC", "AAOOUU"},
                                           SortKeyCase{"\xC9t\xE9 \xE0 \xF1", "ETE A N"},
                                           SortKeyCase{"\xC6\x9C\xDE", "AEOETH"},
                                           SortKeyCase{"\x8A\x9E\xFF", "SZY"},
                                           SortKeyCase{"\xD7\xF7\xB5 1_[", "\xD7\xF7\xB5 1_["}));

TEST(NameSortOrder, PutsUmlautsWithTheirBaseLettersAndKeepsEqualSpellingsInOrder) {
    std::vector<std::string> names = test::Cp1252Names(test::kNamesAsEntered);
    // The sort must be stable: names that neither sort before the other keep the order in which
    // they were entered, and the expected list relies on that.
    std::ranges::stable_sort(names, NameSortsBefore);
    EXPECT_EQ(names, test::Cp1252Names(test::kNamesInDisplayOrder));
}

} // namespace
} // namespace vitrino
