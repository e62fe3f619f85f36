/*
 * Checks how markup text is cut into words and tags, and how a single tag is recognised.
 * TokenizeMarkup is tested through the texts of its tokens, which Texts collects, so that a whole
 * split can be compared in one step. ClassifyTag is tested on its own with a table of tags, each
 * with the expected kind and number.
 */
#include "controls/MarkupTokens.h"

#include <gtest/gtest.h>

#include <vector>

namespace vitrino {
namespace {

std::vector<std::string> Texts(const std::vector<MarkupToken>& tokens) {
    std::vector<std::string> texts;
    for (const MarkupToken& token : tokens)
        texts.push_back(token.text);
    return texts;
}

// A word ends after its blanks, so joining the tokens gives back the text. Blanks at the start
// have no word to belong to and form a token of their own.
TEST(MarkupTokens, WordsKeepTheirTrailingBlanksAndTagsStandAlone) {
    EXPECT_EQ(Texts(TokenizeMarkup("Katalogwert: 2.50 EUR<br>")),
              (std::vector<std::string>{"Katalogwert: ", "2.50 ", "EUR", "<br>"}));
    EXPECT_EQ(Texts(TokenizeMarkup("  a<b>c")), (std::vector<std::string>{"  ", "a", "<b>", "c"}));
    EXPECT_TRUE(TokenizeMarkup("").empty());
}

TEST(MarkupTokens, AnUnterminatedTagEndsTheTextWithASyntaxError) {
    const auto tokens = TokenizeMarkup("Anzahl: 3<br><strong Rest");
    EXPECT_EQ(Texts(tokens), (std::vector<std::string>{"Anzahl: ", "3", "<br>", "[Syntax Error]"}));
    // The error counts as a word, so it is shown like text and needs no tag of its own.
    EXPECT_EQ(tokens.back().tag, MarkupTag::Word);
}

// The value is 0 for tags that carry no number and for those not recognised.
struct TagCase {
    const char* text;
    MarkupTag tag;
    int value;
};

void PrintTo(const TagCase& c, std::ostream* os) {
    *os << c.text;
}

class TagClassification : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagClassification, NamesTheTag) {
    const MarkupToken token = ClassifyTag(GetParam().text);
    EXPECT_EQ(token.tag, GetParam().tag) << GetParam().text;
    EXPECT_EQ(token.value, GetParam().value) << GetParam().text;
}

// Names match in any case. The number rules differ by tag: a tab allows a blank before the number
// and letters after it, and without digits counts as 0, whereas a written 0 or a negative number
// makes the tag unknown. An image refuses the blank but accepts −1. A number too large for an int
// makes the tag unknown instead of being cut off.
INSTANTIATE_TEST_SUITE_P(
    Tags, TagClassification,
    ::testing::Values(TagCase{"<br>", MarkupTag::LineBreak, 0}, TagCase{"<BR>", MarkupTag::LineBreak, 0},
                      TagCase{"<Strong>", MarkupTag::BoldOn, 0}, TagCase{"</STRONG>", MarkupTag::BoldOff, 0},
                      TagCase{"<red>", MarkupTag::RedOn, 0}, TagCase{"</red>", MarkupTag::RedOff, 0},
                      TagCase{"<hr>", MarkupTag::Rule, 0}, TagCase{"<yellowline>", MarkupTag::YellowBand, 0},
                      TagCase{"<h1>", MarkupTag::HeadingOn, 0}, TagCase{"</h1>", MarkupTag::HeadingOff, 0},
                      TagCase{"<tab95>", MarkupTag::Tab, 95}, TagCase{"<tab 40>", MarkupTag::Tab, 40},
                      TagCase{"<TAB12x>", MarkupTag::Tab, 12}, TagCase{"<tabx>", MarkupTag::Tab, 0},
                      TagCase{"<tab0>", MarkupTag::Unknown, 0}, TagCase{"<tab-5>", MarkupTag::Unknown, 0},
                      TagCase{"<img3>", MarkupTag::Image, 3}, TagCase{"<img 3>", MarkupTag::Unknown, 0},
                      TagCase{"<img-1>", MarkupTag::Image, -1}, TagCase{"<bmp154>", MarkupTag::Bitmap, 154},
                      TagCase{"<group>", MarkupTag::Unknown, 0}, TagCase{"<>", MarkupTag::Unknown, 0},
                      TagCase{"<tab99999999999999>", MarkupTag::Unknown, 0}));

TEST(MarkupTokens, HugeTextsAreSplitWithoutFailing) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "Wort<br><tab40>";
    text += "<";
    const auto tokens = TokenizeMarkup(text);
    // Three tokens per round, 20000 × 3, plus one for the lone bracket at the end.
    EXPECT_EQ(tokens.size(), 60001u);
    EXPECT_EQ(tokens.back().text, "[Syntax Error]");
}

} // namespace
} // namespace vitrino
