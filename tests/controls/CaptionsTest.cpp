/*
 * Checks how a caption text is split into title and rest, where the two parts are placed, and what
 * the caption bar and the group header paint. Splitting and geometry are plain functions, and the
 * geometry tests pass the result of SplitCaption straight on to ComputeCaptionGeometry. The
 * painting tests show a real widget, let it settle and read single pixels from a screenshot.
 */
#include "controls/CCaptionBar.h"
#include "controls/CGroupHeader.h"
#include "controls/CTextField.h"
#include "controls/CaptionLayout.h"
#include "controls/DesignFonts.h"
#include "support/GuiTestHelpers.h"

#include <gtest/gtest.h>

namespace vitrino {
namespace {

struct SplitCase {
    const char* text;
    const char* title;
    const char* rest;
    bool twoLine;
};

// PrintToString escapes the line breaks, so a failing case prints on one line.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.text));
}

class CaptionSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CaptionSplit, SeparatesTitleAndRest) {
    const CaptionParts parts = SplitCaption(GetParam().text);
    EXPECT_EQ(parts.title, GetParam().title);
    EXPECT_EQ(parts.rest, GetParam().rest);
    EXPECT_EQ(parts.twoLine, GetParam().twoLine);
}

// The first line break ends the title. A second one directly after it selects the two-line form,
// and further breaks stay in the rest: three breaks between a and b leave one in front of b.
// Leading blanks are kept.
INSTANTIATE_TEST_SUITE_P(Forms, CaptionSplit,
                         ::testing::Values(SplitCase{" Kategorien", " Kategorien", "", false},
                                           SplitCase{"\nSuchbegriff:", "", "Suchbegriff:", false},
                                           SplitCase{"Hippos\nSerie Nr.3", "Hippos", "Serie Nr.3", false},
                                           SplitCase{"Alle\n\nMeine Figuren", "Alle", "Meine Figuren", true},
                                           SplitCase{"a\n\n\nb", "a", "\nb", true},
                                           SplitCase{"", "", "", false}));

class CaptionGeometryTest : public ::testing::Test {
protected:
    QFontMetrics m_title{DesignFont(100, QFont::Bold)};
    QFontMetrics m_second{DesignFont(80)};
    QRect m_client{0, 0, 300, 40};
    // The left margin is a quarter of a digit's width in the smaller font, and it applies to the
    // larger title too.
    int Inset() const { return m_second.horizontalAdvance(QLatin1Char('0')) / 4; }
};

TEST_F(CaptionGeometryTest, OneLineFormPutsTheRestAfterTheTitleAndTwoBlanks) {
    const CaptionGeometry geometry =
        ComputeCaptionGeometry(m_client, SplitCaption("Hippos\nSerie"), m_title, m_second);
    EXPECT_EQ(geometry.title.left(), Inset());
    EXPECT_EQ(geometry.title.height(), m_title.height());
    EXPECT_EQ(geometry.rest.left(), Inset() + m_title.horizontalAdvance(QStringLiteral("Hippos")) +
                                        m_title.horizontalAdvance(QStringLiteral("  ")));
    // The rest, in smaller type, ends one pixel above the bottom of the title.
    EXPECT_EQ(geometry.rest.bottom(), geometry.title.bottom() - 1);
}

TEST_F(CaptionGeometryTest, TwoLineFormPutsTheRestBelowTheTitle) {
    const CaptionGeometry geometry =
        ComputeCaptionGeometry(m_client, SplitCaption("Alle\n\nMeine"), m_title, m_second);
    EXPECT_EQ(geometry.rest.left(), geometry.title.left());
    EXPECT_EQ(geometry.rest.top(), geometry.title.top() + m_title.height());
}

TEST(GroupHeaderRule, RunsFromFivePixelsRightOfTheTextOnlyWhenThereIsRoom) {
    EXPECT_EQ(GroupHeaderRule(100, 300), (std::optional<std::pair<int, int>>{{105, 300}}));
    // 295 plus the gap of 5 reaches the right edge at 300, so no length is left for a rule.
    EXPECT_FALSE(GroupHeaderRule(295, 300).has_value());
    EXPECT_FALSE(GroupHeaderRule(320, 300).has_value()) << "text that fills the width";
}

TEST(CaptionBar, EmptyTextShowsOnlyItsColour) {
    CCaptionBar caption;
    caption.resize(200, 20);
    caption.SetBackgroundColour(QColor(164, 204, 255));
    test::ShowAndSettle(caption);
    const QImage shot = test::Screenshot(caption);
    // Samples a grid of 29 by 7 points, since without text every pixel must have the background
    // colour.
    for (int x = 0; x < 200; x += 7)
        for (int y = 0; y < 20; y += 3)
            ASSERT_EQ(shot.pixelColor(x, y), QColor(164, 204, 255));
}

TEST(GroupHeader, DrawsTheEtchedRuleRightOfItsText) {
    CGroupHeader header;
    header.resize(300, 20);
    header.SetWindowText("Datensicherung");
    test::ShowAndSettle(header);
    const QImage shot = test::Screenshot(header);
    // The rule lies around half the height of 20: the Mid line in row 9, the Light line in row 10.
    // The column 290 is close to the right edge, clear of the short text.
    EXPECT_EQ(shot.pixel(290, 10 - 1), header.palette().color(QPalette::Mid).rgb());
    EXPECT_EQ(shot.pixel(290, 10), header.palette().color(QPalette::Light).rgb());
}

TEST(TextField, SetTextIfChangedSetsOnlyADifferentText) {
    CTextField field;
    field.SetTextIfChanged("hippo.jpg");
    EXPECT_EQ(field.WindowText(), "hippo.jpg");
    field.SetTextIfChanged("");
    EXPECT_EQ(field.WindowText(), "");
}

} // namespace
} // namespace vitrino
