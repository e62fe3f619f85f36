/*
 * Checks toolbars built from numbered resources. CreateViewToolbar takes a toolbar and an image
 * strip by number, and its buttons are then looked up by command number. A click comes back as
 * commandTriggered, a click on the arrow of a drop-down without a menu as dropDownRequested. The
 * width and counting rules are tested on plain numbers; the other tests need a window that has
 * been shown and settled before they measure, grab or click a button.
 */
#include "controls/CViewToolBar.h"
#include "controls/DropDownToolButton.h"
#include "controls/ViewToolbarLayout.h"
#include "res/ToolbarResources.h"
#include "support/GuiTestHelpers.h"

#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrino {
namespace {

struct WidthCase {
    // Empty when the width of the screen is not known; PrintTo shows that as -1.
    std::optional<int> screen;
    ToolbarCounts counts;
    double designScale;
    int expected;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << "screen " << c.screen.value_or(-1) << ", " << c.counts.buttons << " buttons, "
        << c.counts.separators << " separators, scale " << c.designScale;
}

class ToolbarButtonWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ToolbarButtonWidth, SharesTheScreenWithinItsRange) {
    EXPECT_EQ(MaximumToolbarButtonWidth(GetParam().screen, GetParam().counts, GetParam().designScale),
              GetParam().expected);
}

// At scale 1 the width stays between 30 and 100, and is 50 without a screen. On 800 pixels nine
// buttons of 86 take 774 and leave the rest for other parts. The limits grow with the scale: at
// 1.25 a width of 111 is allowed, and at 1.5 the lower limit is 45, even though nine such buttons
// need 405 of the 300 pixels.
INSTANTIATE_TEST_SUITE_P(Screens, ToolbarButtonWidth,
                         ::testing::Values(WidthCase{1024, {9, 2}, 1.0, 100}, WidthCase{800, {9, 2}, 1.0, 86},
                                           WidthCase{std::nullopt, {9, 2}, 1.0, 50},
                                           WidthCase{300, {9, 2}, 1.0, 30}, WidthCase{640, {1, 0}, 1.0, 100},
                                           WidthCase{1024, {9, 2}, 1.25, 111},
                                           WidthCase{300, {9, 2}, 1.5, 45}));

TEST(ToolbarEntries, CountButtonsAtLeastOneAndSeparators) {
    // A 0 stands for a separator, any other number for a button's command.
    const int lists[] = {32775, 0, 32833, 0, 57664};
    EXPECT_EQ(CountToolbarEntries(lists).buttons, 3);
    EXPECT_EQ(CountToolbarEntries(lists).separators, 2);
    const int onlySeparator[] = {0};
    // One is reported although the list has no button, so the count can be used as a divisor.
    EXPECT_EQ(CountToolbarEntries(onlySeparator).buttons, 1);
}

class ViewToolBarTest : public ::testing::Test {
protected:
    ViewToolBarTest() {
        m_window.resize(1000, 200);
        m_window.setCentralWidget(new QWidget);
    }
    QMainWindow m_window;
    // The window is the parent and deletes the toolbar, so the fixture does not.
    CViewToolBar* m_toolbar = new CViewToolBar(&m_window);
};

TEST_F(ViewToolBarTest, ButtonsCarryCommandTextImageAndPrompt) {
    ASSERT_TRUE(m_toolbar->CreateViewToolbar(&m_window, 146, 148));
    test::ShowAndSettle(m_window);
    const QAction* output = m_toolbar->Action(32839);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->text(), QStringLiteral("Ausgabe"));
    EXPECT_EQ(output->data().toInt(), 32839);
    EXPECT_EQ(output->statusTip(), QStringLiteral("Liste drucken oder als Datei speichern"));
    EXPECT_FALSE(output->icon().isNull());
    EXPECT_EQ(m_toolbar->iconSize(), QSize(22, 20));
    // This command belongs to another toolbar (131 has it), so the lookup gives null.
    EXPECT_EQ(m_toolbar->Action(32784), nullptr);
    EXPECT_EQ(m_window.toolBarArea(m_toolbar), Qt::TopToolBarArea);
}

// Whether the drawing's pixels other than the key colour appear somewhere in the image unchanged.
bool ShowsDrawing(const QImage& image, const QImage& drawing, QColor key) {
    // Tries each place where the drawing fits completely, since where the button puts its image
    // depends on style and text. A drawing larger than the image fits nowhere and gives false.
    for (int top = 0; top + drawing.height() <= image.height(); ++top)
        for (int left = 0; left + drawing.width() <= image.width(); ++left) {
            bool same = true;
            // Both loops also test same, so a place is given up at its first differing pixel.
            // Pixels of the key colour match anything, because the button's own ground shows
            // through there.
            for (int y = 0; same && y < drawing.height(); ++y)
                for (int x = 0; same && x < drawing.width(); ++x)
                    same = drawing.pixelColor(x, y) == key ||
                           drawing.pixel(x, y) == image.pixel(left + x, top + y);
            if (same)
                return true;
        }
    return false;
}

// On a screen of ratio 2 a button shows the drawing made at 2×, pixel for pixel, not the 1× one
// enlarged; on a 1× screen the 1× drawing.
TEST_F(ViewToolBarTest, ButtonsShowTheDrawingMadeForTheScreenAtTheScreensRatio) {
    ASSERT_TRUE(m_toolbar->CreateViewToolbar(&m_window, 128, 145));
    test::ShowAndSettle(m_window);
    const qreal ratio = test::ScaleFactorOfThisRun();
    DropDownToolButton* button = m_toolbar->Button(32796); // the first image of the strip
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->devicePixelRatio(), ratio);
    // The grab has the screen's ratio, so its pixels compare one to one with the file. Both images
    // are brought to RGB32 because pixel() also returns the alpha byte, which must not make them
    // differ.
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage strip(ratio > 1 ? QStringLiteral(":/res/bitmap145@2x.png")
                                 : QStringLiteral(":/res/bitmap145.png"));
    // The cut is in file pixels: 22 by 20 at ratio 1, 44 by 40 at ratio 2.
    const QImage drawing =
        strip.copy(QRect(QPoint(0, 0), QSize(22, 20) * ratio)).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ShowsDrawing(shown, drawing, QColor(255, 0, 255)));
}

TEST_F(ViewToolBarTest, AllButtonsAreEquallyWideWithinTheScreenRange) {
    ASSERT_TRUE(m_toolbar->CreateViewToolbar(&m_window, 131, 142));
    test::ShowAndSettle(m_window);
    const int width = m_toolbar->Button(32775)->width();
    EXPECT_GE(width, kMinimumToolbarButtonWidth);
    EXPECT_LE(width, m_toolbar->MaximumButtonWidth());
    for (const int command : {32784, 32859, 57664})
        EXPECT_EQ(m_toolbar->Button(command)->width(), width);
    // A new text may change the width shared by all, so afterwards the buttons are compared with
    // each other and not with the width measured before.
    m_toolbar->SetButtonText(32784, "    Neue Serie   ");
    test::ShowAndSettle(m_window);
    EXPECT_EQ(m_toolbar->Button(32775)->width(), m_toolbar->Button(32784)->width());
}

TEST_F(ViewToolBarTest, ClickingAButtonReportsItsCommand) {
    ASSERT_TRUE(m_toolbar->CreateViewToolbar(&m_window, 147, 0));
    test::ShowAndSettle(m_window);
    // The spy has to be connected before the click, as it records only what is sent after that.
    QSignalSpy spy(m_toolbar, &CViewToolBar::commandTriggered);
    QTest::mouseClick(m_toolbar->Button(32843), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0].front().toInt(), 32843);
}

TEST_F(ViewToolBarTest, UnknownToolbarIsNotBuilt) {
    EXPECT_FALSE(m_toolbar->CreateViewToolbar(&m_window, 4711, 0));
}

TEST_F(ViewToolBarTest, ADropDownWithoutMenuTellsTheOwnerWhereTheButtonEnds) {
    ASSERT_TRUE(m_toolbar->CreateViewToolbar(&m_window, 146, 148));
    // With no menu given, the toolbar has nothing to open itself and passes the request on to its
    // owner.
    ASSERT_TRUE(m_toolbar->AddDropDown(32839, nullptr));
    test::ShowAndSettle(m_window);
    DropDownToolButton* button = m_toolbar->Button(32839);
    ASSERT_TRUE(button->HasDropDown());
    QSignalSpy dropDown(m_toolbar, &CViewToolBar::dropDownRequested);
    QSignalSpy command(m_toolbar, &CViewToolBar::commandTriggered);
    // ArrowRect is in the button's own coordinates, as mouseClick expects, and is read only after
    // the layout has settled.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->ArrowRect().center());
    ASSERT_EQ(dropDown.count(), 1);
    EXPECT_EQ(dropDown[0][0].toInt(), 32839);
    // The point is the button's lower left corner on the screen, where the owner can open a menu
    // of its own.
    EXPECT_EQ(dropDown[0][1].toPoint(), button->mapToGlobal(QPoint(0, button->height())));
    EXPECT_EQ(command.count(), 0) << "the arrow does not trigger the command itself";
}

TEST_F(ViewToolBarTest, DropDownsAreLimitedToTenAndNeedAButton) {
    ASSERT_TRUE(m_toolbar->CreateViewToolbar(&m_window, 147, 0));
    EXPECT_FALSE(m_toolbar->ShowDropDown(32843)) << "no entry yet";
    for (int i = 0; i < CViewToolBar::kMaxDropDowns; ++i)
        EXPECT_TRUE(m_toolbar->AddDropDown(40000 + i, nullptr));
    // This command does have a button, so the refusal comes from the full table alone.
    EXPECT_FALSE(m_toolbar->AddDropDown(32843, nullptr));
    EXPECT_FALSE(m_toolbar->ShowDropDown(40000)) << "an entry without a button";
}

} // namespace
} // namespace vitrino
