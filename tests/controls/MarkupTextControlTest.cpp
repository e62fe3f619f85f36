/*
 * Drives the markup panel as a user would, with keys, wheel, pointer and clicks, and checks
 * scrolling, links and drawn pixels. A test sets the text, calls ShowAndSettle and only then reads
 * the layout, the scroll position or a screenshot. Layout rectangles are in content coordinates,
 * while events and screenshots use those of the viewport, so the two differ by the scroll
 * position. Opened links end up in the recording browser, where the tests read them back.
 */
#include "controls/CMarkupTextControl.h"
#include "support/GuiTestHelpers.h"
#include "support/RecordingStarter.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vitrino {
namespace {

class MarkupTextControlTest : public ::testing::Test {
protected:
    // Delivered directly: a real window system would move the pointer asynchronously.
    void MoveMouse(const QPoint& point) {
        // The event needs the viewport's position and the matching global one, so both are derived
        // from the same point.
        QMouseEvent move(QEvent::MouseMove, point, m_panel.viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_panel.viewport(), &move);
    }

    // The panel is kept low so that thirty lines do not fit while a single short line does.
    MarkupTextControlTest() { m_panel.resize(220, 80); }

    static std::string TallText() {
        std::string text;
        for (int i = 0; i < 30; ++i)
            text += "Zeile " + std::to_string(i) + "<br>";
        return text;
    }

    // Declared before the panel, so it is constructed first and destroyed last and is there for
    // the panel's whole life.
    test::RecordingBrowser m_browser;
    CMarkupTextControl m_panel;
};

TEST_F(MarkupTextControlTest, EmptyTextShowsOnlyWhiteAndNoScrollBar) {
    test::ShowAndSettle(m_panel);
    EXPECT_FALSE(m_panel.verticalScrollBar()->isVisible());
    const QImage shot = test::Screenshot(m_panel);
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(200, 70), QColor(Qt::white));
}

// Positions are pixels. The maximum is the content's end minus the visible height, which brings
// the last line to the lower edge. Page Down moves by one line of text, so after the single Down
// step the position is 1 plus the line height.
TEST_F(MarkupTextControlTest, TallTextShowsTheScrollBarAndALineStepIsOnePixel) {
    m_panel.SetWindowText(TallText());
    test::ShowAndSettle(m_panel);
    ASSERT_TRUE(m_panel.verticalScrollBar()->isVisible());
    EXPECT_EQ(m_panel.ScrollMaximum(), m_panel.Layout().contentBottom - m_panel.viewport()->height());
    QTest::keyClick(&m_panel, Qt::Key_Down);
    EXPECT_EQ(m_panel.ScrollPosition(), 1);
    QTest::keyClick(&m_panel, Qt::Key_PageDown);
    EXPECT_EQ(m_panel.ScrollPosition(), 1 + m_panel.Layout().baseLineHeight);
}

TEST_F(MarkupTextControlTest, ScrollBarAppearsForAPanelInsideADialog) {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    // No delete is needed: the layout belongs to the dialog, and adding the panel makes it the
    // dialog's child.
    auto* panel = new CMarkupTextControl;
    layout->addWidget(panel);
    dialog.resize(200, 120);
    panel->SetWindowText(TallText());
    test::ShowAndSettle(dialog);
    EXPECT_TRUE(panel->verticalScrollBar()->isVisible());
    EXPECT_LT(panel->Layout().items.front().rect.right(), panel->viewport()->width());
}

// Setting an equal text leaves the position at 25, so a caller may repeat it without disturbing
// the reader. One changed text is enough to return to 0.
TEST_F(MarkupTextControlTest, SameTextKeepsTheScrollPositionAndANewTextScrollsToTheTop) {
    m_panel.SetWindowText(TallText());
    test::ShowAndSettle(m_panel);
    m_panel.verticalScrollBar()->setValue(25);
    m_panel.SetWindowText(TallText());
    test::ShowAndSettle(m_panel);
    EXPECT_EQ(m_panel.ScrollPosition(), 25);
    m_panel.SetWindowText(TallText() + "noch eine");
    test::ShowAndSettle(m_panel);
    EXPECT_EQ(m_panel.ScrollPosition(), 0);
}

// The line feed acts like a blank that ends the first word, which gives two words rather than one
// or a line break.
TEST_F(MarkupTextControlTest, LineFeedsAreShownAsBlanks) {
    m_panel.SetWindowText("eins\nzwei");
    test::ShowAndSettle(m_panel);
    ASSERT_EQ(m_panel.Layout().items.size(), 2u);
    EXPECT_EQ(m_panel.Layout().items[0].text, "eins ");
}

TEST_F(MarkupTextControlTest, WheelScrollsByLinesOfText) {
    m_panel.SetWindowText(TallText());
    test::ShowAndSettle(m_panel);
    // An angle of −120 is one notch towards the user. How many lines that means is a system
    // setting, so the expectation reads it: with 3 lines of 20 pixels the position is 60.
    QWheelEvent wheel(QPointF(50, 40), m_panel.mapToGlobal(QPointF(50, 40)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_panel.viewport(), &wheel);
    EXPECT_EQ(m_panel.ScrollPosition(), QApplication::wheelScrollLines() * m_panel.Layout().baseLineHeight);
}

TEST_F(MarkupTextControlTest, ClickingALinkOpensItsTargetAndTheCursorShowsTheHand) {
    m_panel.SetWindowText("Mehr unter http://www.example.org/hippos. und sonst nichts");
    test::ShowAndSettle(m_panel);
    ASSERT_EQ(m_panel.Layout().links.size(), 1u);
    // Nothing is scrolled yet, so the rectangle from the layout can be used as a viewport point
    // unchanged.
    const QPoint onLink = m_panel.Layout().links.front().rect.center();
    MoveMouse(onLink);
    EXPECT_NE(m_panel.viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(m_panel.viewport(), Qt::LeftButton, {}, onLink);
    // The link word's trailing blank is not part of the address.
    EXPECT_EQ(m_browser.Opened(), (std::vector<std::string>{"http://www.example.org/hippos."}));

    MoveMouse(QPoint(5, 60));
    EXPECT_EQ(m_panel.viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(m_panel.viewport(), Qt::LeftButton, {}, QPoint(5, 60));
    // Still one entry, so the click beside the link opened nothing.
    EXPECT_EQ(m_browser.Opened().size(), 1u);
}

TEST_F(MarkupTextControlTest, LinksAreHitWhereTheyAreAfterScrolling) {
    m_panel.SetWindowText(TallText() + "http://a.de");
    test::ShowAndSettle(m_panel);
    const QRect link = m_panel.Layout().links.front().rect;
    m_panel.verticalScrollBar()->setValue(m_panel.ScrollMaximum());
    // The link is the last line and lies far below the visible part. Subtracting the scroll
    // position turns its place in the content into the place on the screen: a line at 600 with the
    // content scrolled by 540 is hit at 60.
    const QPoint shown(link.center().x(), link.center().y() - m_panel.ScrollPosition());
    QTest::mouseClick(m_panel.viewport(), Qt::LeftButton, {}, shown);
    EXPECT_EQ(m_browser.Opened(), (std::vector<std::string>{"http://a.de"}));
}

TEST_F(MarkupTextControlTest, AHugeTextIsShownAndScrolledToItsEnd) {
    std::string text;
    for (int i = 0; i < 30000; ++i)
        text += "<strong>Zeile</strong> " + std::to_string(i) + "<br>";
    m_panel.SetWindowText(text);
    test::ShowAndSettle(m_panel);
    m_panel.verticalScrollBar()->setValue(m_panel.ScrollMaximum());
    // With 30000 lines this demands more than 10 pixels for each, and a range well beyond 16 bits.
    EXPECT_GT(m_panel.ScrollMaximum(), 300000);
    const QImage shot = test::Screenshot(m_panel);
    // Counts dark pixels in the left 60 columns, where the text begins; a purely white panel would
    // give 0.
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < 60; ++x)
            dark += shot.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 0) << "the last lines are drawn";
}

TEST_F(MarkupTextControlTest, RedTextIsDrawnRed) {
    m_panel.SetWindowText("<red><h1>HHHH</h1>");
    test::ShowAndSettle(m_panel);
    const QImage shot = test::Screenshot(m_panel);
    bool red = false;
    // Looks for one pixel of the exact colour, since smoothed edges are blended with the
    // background. The heading font and the letter H offer strokes wide enough for a pure one. The
    // search stops at the first hit.
    for (int y = 0; y < 30 && !red; ++y)
        for (int x = 0; x < 80 && !red; ++x)
            red = shot.pixelColor(x, y) == QColor(224, 0, 0);
    EXPECT_TRUE(red);
}

} // namespace
} // namespace vitrino
