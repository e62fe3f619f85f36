/*
 * Lays out short markup texts in a box at the origin and checks where the resulting words, rules
 * and links land. A test passes its text through LayOut, picks items out with Word and compares
 * their rectangles with sums built from Width and Base. Those helpers measure with the same fonts
 * as the layout, so the expectations hold whatever font the platform supplies. The fonts are
 * shared state: a test that changes them has to do so before it calls LayOut.
 */
#include "controls/MarkupLayout.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <string>

namespace vitrino {
namespace {

// Lays out in a panel at the origin; the inner box starts at x = 3, y = 2. Tab stops unscaled, as
// written for the classic font, unless a test scales them.
class MarkupLayoutTest : public ::testing::Test {
protected:
    MarkupLayoutTest() { m_fonts.tabScale = 1.0; }

    MarkupLayout LayOut(const std::string& text, int width = 300) {
        return LayOutMarkup(text, QRect(0, 0, width, 200), m_fonts);
    }
    // Finds the first item with exactly this text, so a word followed by a blank must be asked for
    // with that blank. The pointer refers into the given layout; for a temporary one it is valid
    // only until the end of the full expression. A missing word gives null.
    const MarkupItem* Word(const MarkupLayout& layout, const std::string& text) {
        for (const MarkupItem& item : layout.items)
            if (item.kind == MarkupItem::Kind::Word && item.text == text)
                return &item;
        return nullptr;
    }
    // Reads the text byte by byte as Latin-1, so one char is one character.
    int Width(const std::string& text, MarkupFontKind font = MarkupFontKind::Normal) {
        return QFontMetrics(m_fonts.Get(font)).horizontalAdvance(QString::fromLatin1(text.c_str()));
    }
    // A line is the font height plus a quarter, in whole numbers: a height of 18 gives 18 + 4 =
    // 22.
    int Base() {
        const int h = QFontMetrics(m_fonts.normal).height();
        return h + h / 4;
    }

    MarkupFonts m_fonts = MarkupFonts::Design();
};

TEST_F(MarkupLayoutTest, TabPutsTheValueAtItsStopOrRightAfterALongerLabel) {
    const MarkupLayout shortLabel = LayOut("Anzahl:<tab95>12");
    ASSERT_NE(Word(shortLabel, "12"), nullptr);
    EXPECT_EQ(Word(shortLabel, "12")->rect.left(), 3 + 95);

    const std::string label = "Mein Gesamtwert mit langem Namen:";
    const MarkupLayout longLabel = LayOut(label + "<tab40>12", 400);
    // Guards the premise: the label has to be wider than 40 pixels, or the value would simply sit
    // at its stop. The words are measured one by one because they are placed one by one, and
    // rounding could make the width of the whole string differ.
    ASSERT_GT(Width("Mein ") + Width("Gesamtwert ") + Width("mit ") + Width("langem ") + Width("Namen:"), 40);
    EXPECT_EQ(Word(longLabel, "12")->rect.left(), Word(longLabel, "Namen:")->rect.left() + Width("Namen:"));
}

TEST_F(MarkupLayoutTest, TabStopsScaleWithTheDialogFont) {
    m_fonts.tabScale = 1.5;
    // The stop is scaled but the inner margin is not: 3 + 40 × 1.5 = 63.
    EXPECT_EQ(Word(LayOut("A<tab40>B"), "B")->rect.left(), 3 + 60);
}

TEST_F(MarkupLayoutTest, WrappedLinesKeepTheTabIndentUntilALineBreak) {
    std::string text = "Notiz:<tab40>";
    for (int i = 0; i < 12; ++i)
        text += "wort" + std::to_string(i) + " ";
    text += "<br>danach";
    const MarkupLayout layout = LayOut(text, 160);
    int wrapped = 0;
    for (const MarkupItem& item : layout.items) {
        if (item.kind != MarkupItem::Kind::Word || item.text.rfind("wort", 0) != 0)
            continue;
        // A word's trailing blank may hang over the right edge, so its width is taken off before
        // the comparison.
        EXPECT_LE(item.rect.left() + Width(item.text) - Width(" "), 160 - 3)
            << item.text << " runs past the edge";
        // A top beyond 2 means that the word is no longer on the first line.
        if (item.rect.top() > 2) {
            ++wrapped;
            EXPECT_GE(item.rect.left(), 3 + 40) << item.text;
        }
    }
    // Without a wrapped word the indent check above would pass without having tested anything.
    EXPECT_GT(wrapped, 0);
    const MarkupItem* afterBreak = Word(layout, "danach");
    EXPECT_EQ(afterBreak->rect.left(), 3);
}

// The empty line between the two breaks takes a full line, so "vier" stands on the fourth. The
// content ends below the last line although no break closes it.
TEST_F(MarkupLayoutTest, LinesAdvanceByTheBaseLineHeight) {
    const MarkupLayout layout = LayOut("eins<br>zwei<br><br>vier");
    EXPECT_EQ(layout.baseLineHeight, Base());
    EXPECT_EQ(Word(layout, "eins")->rect.top(), 2);
    EXPECT_EQ(Word(layout, "zwei")->rect.top(), 2 + Base());
    EXPECT_EQ(Word(layout, "vier")->rect.top(), 2 + 3 * Base());
    EXPECT_EQ(layout.contentBottom, 2 + 4 * Base());
}

// Even without items the content is one line high.
TEST_F(MarkupLayoutTest, EmptyTextDrawsNothing) {
    const MarkupLayout layout = LayOut("");
    EXPECT_TRUE(layout.items.empty());
    EXPECT_EQ(layout.contentBottom, 2 + Base());
}

TEST_F(MarkupLayoutTest, BoldAndHeadingRaiseTheLineAndBoldStaysUntilSwitchedOff) {
    const MarkupLayout layout = LayOut("<h1>Titel</h1><br><strong>fett<br>weiter</strong> normal");
    const int heading = QFontMetrics(m_fonts.heading).height();
    // A line is as high as its tallest part but not lower than the base line, so the heading moves
    // the second line down only if it exceeds Base.
    EXPECT_EQ(Word(layout, "fett")->rect.top(), 2 + std::max(Base(), heading));
    EXPECT_EQ(Word(layout, "Titel")->font, MarkupFontKind::Heading);
    EXPECT_EQ(Word(layout, "weiter")->font, MarkupFontKind::Bold);
    EXPECT_EQ(Word(layout, "normal")->font, MarkupFontKind::Normal);
}

TEST_F(MarkupLayoutTest, RedColoursUntilItIsSwitchedOff) {
    const MarkupLayout layout = LayOut("<red>fehlt</red> da");
    EXPECT_EQ(Word(layout, "fehlt")->colour, QColor(224, 0, 0));
    EXPECT_EQ(Word(layout, "da")->colour, QColor(0, 0, 0));
}

// The rule first ends the line of "oben" and then sits in the middle of a line of its own. With a
// base line of 20 it is at 2 + 20 + 10 = 32 and "unten" at 42.
TEST_F(MarkupLayoutTest, RuleBreaksAStartedLineAndTakesOneBaseLine) {
    const MarkupLayout layout = LayOut("oben<hr>unten", 200);
    const auto rule = std::ranges::find(layout.items, MarkupItem::Kind::Rule, &MarkupItem::kind);
    ASSERT_NE(rule, layout.items.end());
    EXPECT_EQ(rule->rect.left(), 3);
    EXPECT_EQ(rule->rect.top(), 2 + Base() + Base() / 2);
    EXPECT_EQ(Word(layout, "unten")->rect.top(), 2 + 2 * Base());
}

// An image with a negative number takes no room either, so C follows directly after B.
TEST_F(MarkupLayoutTest, ImagesAdvanceTwentyPixelsAndBitmapsNothing) {
    const MarkupLayout layout = LayOut("<img0>A<bmp154>B<img-1>C");
    EXPECT_EQ(Word(layout, "A")->rect.left(), 3 + 20);
    EXPECT_EQ(Word(layout, "B")->rect.left(), 3 + 20 + Width("A"));
    EXPECT_EQ(Word(layout, "C")->rect.left(), Word(layout, "B")->rect.left() + Width("B"));
}

// Everything from the open bracket on is replaced by the error text, so "Rest" is lost while
// "Anzahl: 3" remains.
TEST_F(MarkupLayoutTest, UnterminatedTagShowsSyntaxErrorAfterTheTextBeforeIt) {
    const MarkupLayout layout = LayOut("Anzahl: 3 <strong Rest");
    ASSERT_NE(Word(layout, "[Syntax Error]"), nullptr);
    EXPECT_EQ(Word(layout, "Rest"), nullptr);
    EXPECT_EQ(layout.items.back().text, "[Syntax Error]");
}

// The upper-case address and the ten others make eleven, one more than the limit; the last one is
// laid out as normal black text. A link's target is the whole word with its full stop and trailing
// blank.
TEST_F(MarkupLayoutTest, WordsStartingWithHttpAreLinksUpToTen) {
    std::string text = "Siehe HTTP://a.de. ";
    for (int i = 0; i < 10; ++i)
        text += "http://x" + std::to_string(i) + ".de ";
    const MarkupLayout layout = LayOut(text, 2000);
    ASSERT_EQ(layout.links.size(), 10u);
    EXPECT_EQ(layout.links[0].target, "HTTP://a.de. ");
    EXPECT_EQ(Word(layout, "HTTP://a.de. ")->colour, QColor(0, 0, 255));
    EXPECT_EQ(Word(layout, "HTTP://a.de. ")->font, MarkupFontKind::Link);
    const MarkupItem* eleventh = Word(layout, "http://x9.de ");
    EXPECT_EQ(eleventh->font, MarkupFontKind::Normal);
    EXPECT_EQ(eleventh->colour, QColor(0, 0, 0));
}

TEST_F(MarkupLayoutTest, AWordWiderThanTheLineIsClippedNotBroken) {
    const std::string longWord(200, 'W');
    const MarkupLayout layout = LayOut(longWord, 100);
    const MarkupItem* word = Word(layout, longWord);
    EXPECT_EQ(word->rect.left(), 3);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1: the inner box ends
    // before 97, so the value is 96.
    EXPECT_EQ(word->rect.right(), 100 - 3 - 1);
}

} // namespace
} // namespace vitrino
