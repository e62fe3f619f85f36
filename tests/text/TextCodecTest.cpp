/*
 * Checks the conversion between code page 1252 and UTF-8 in both directions, over single bytes,
 * German texts and malformed input. The plain conversion marks what it cannot convert with "?",
 * the exact one gives no result.
 */
#include "text/TextCodec.h"

#include <gtest/gtest.h>

namespace vitrino {
namespace {

TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
    // Starts at 1 because NUL would end a C string. Bytes the code page leaves undefined, such as
    // 0x81, have to come back unchanged too.
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(all)), all);
}

struct CodecCase {
    const char* cp1252;
    const char* utf8;
};

class TextCodecCases : public ::testing::TestWithParam<CodecCase> {};

TEST_P(TextCodecCases, ConvertsBothWays) {
    EXPECT_EQ(Utf8FromCp1252(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(Cp1252FromUtf8(GetParam().utf8), GetParam().cp1252);
    EXPECT_EQ(ExactCp1252FromUtf8(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(GermanTexts, TextCodecCases,
                         ::testing::Values(CodecCase{"", ""}, CodecCase{"Zubeh\xF6r", "Zubehör"},
                                           CodecCase{"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "ÄÖÜäöüß"},
                                           CodecCase{"12,50 \x80", "12,50 €"},
                                           CodecCase{"\x84Serie\x93 \x96 \x85", "„Serie“ – …"}));

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // One mark for each character, not for each byte: the emoji has four bytes in UTF-8, the omega
    // two.
    EXPECT_EQ(Cp1252FromUtf8("Figur 😀 Ω"), "Figur ? ?");
}

// Where a "?" would change what a text names (a file's name), the conversion gives nothing instead.
TEST(TextCodec, ExactConversionRefusesWhatTheCodePageCannotHold) {
    for (const char* utf8 : {"\xC5\x81ukasz.jpg", "Figur 😀", "a\xC3", "\xFF.jpg"})
        EXPECT_EQ(ExactCp1252FromUtf8(utf8), std::nullopt) << utf8;
    // A question mark that was in the text from the start is no failure.
    EXPECT_EQ(ExactCp1252FromUtf8("wer?.jpg"), "wer?.jpg");
}

TEST(TextCodec, MalformedUtf8NeverReadsPastTheEnd) {
    EXPECT_EQ(Cp1252FromUtf8("a\xC3"), "a?");
    // These are the first two of the three bytes of the euro sign; each stray byte gets its own
    // mark.
    EXPECT_EQ(Cp1252FromUtf8("\xE2\x82"), "??");
    EXPECT_EQ(Cp1252FromUtf8("\xFF\xFE x"), "?? x");
}

} // namespace
} // namespace vitrino
