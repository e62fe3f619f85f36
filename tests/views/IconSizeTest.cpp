/*
 * Checks the choice of icon size, by menu command and by Ctrl with the wheel, in the overview and
 * in the series view. A chosen size travels from the command to the shown icon list, into the
 * settings and from there to the next view that opens, so the tests compare edge length, stored
 * text and checked menu item. Settings are prepared before a view is opened, because the view
 * takes its size from them at that point. Tests that concern both views, and those for damaged
 * settings, run once per parameter.
 */
#include "model/RebuildTables.h"
#include "qt/QtText.h"
#include "res/CommandIds.h"
#include "startup/CEinstellungsDatei.h"
#include "support/GuiTestHelpers.h"
#include "support/ViewFixture.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/CommandMenus.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vitrino::test {
namespace {

constexpr ViewNumber kOverview = ViewNumber::Hauptmenue;
constexpr ViewNumber kSeriesView = ViewNumber::Serie;
// The order matters: the menu test pairs these with its texts by index, and the stored value
// follows it too, "1" for medium and "2" for large.
constexpr int kSizeCommands[] = {command::IconSizeSmall, command::IconSizeMedium, command::IconSizeLarge};

// A category and a series with pictures, shown by the main frame in the overview or the series view.
class IconSizeTest : public ViewTest {
protected:
    // The picture is written before the objects that name it. Two categories and three figures
    // ensure that row 1 exists in the icon list of either view.
    IconSizeTest() {
        std::filesystem::create_directories(m_directory.Path() / "bilder");
        EXPECT_TRUE(WritePicture(m_directory.File("bilder/bild.png"), {300, 200}));
        m_category = Pictured(AddObject(TypKategorie, "Tiere"));
        AddObject(TypKategorie, "Autos");
        VitrinoObject series = AddObject(TypSerie, "Hippos", m_category);
        m_series = series.Nummer;
        for (int i = 0; i < 3; ++i)
            Pictured(AddFigure(m_series, 1, 100));
    }

    // Works on its own copy and saves it, so the caller's object does not get the picture; what
    // comes back is the number for further use.
    std::int32_t Pictured(VitrinoObject object) {
        object.SetPicture("bild.png");
        EXPECT_TRUE(object.Save());
        return object.Nummer;
    }

    // The series view needs the number of a series, while the overview opens with -1, that is,
    // without a particular object.
    void Open(ViewNumber view) { OpenView(view, view == kSeriesView ? m_series : -1); }
    // The icon list of the shown view: the categories of the overview, the series figures.
    CObjektListe& IconList() const {
        // The same id means different things: 1001 is the figure icons in the series view but the
        // report list in the overview, where the icons are 1004.
        return *DlgItem<CObjektListe>(m_frame.ActiveView(),
                                      m_frame.CurrentViewNumber() == kOverview ? 1004 : 1001);
    }
    // The title of the menu bar's popup that holds the action.
    std::string MenuHolding(const QAction* action) const {
        // Looks at the direct entries of each popup, so a command inside a submenu is not found.
        // Pass the submenu's own menuAction instead. Empty if no popup holds the action.
        for (QAction* popup : m_frame.menuBar()->actions())
            if (popup->menu() && popup->menu()->actions().contains(action))
                return popup->menu()->title().toStdString();
        return {};
    }
    // The commands of the size items that are checked, after the frame updated them.
    std::vector<int> CheckedSizes() {
        m_frame.UpdateCommandStates();
        std::vector<int> checked;
        // Collecting all checked items, not just the first, lets a comparison with one command
        // also prove that the other two are off.
        for (const int command : kSizeCommands)
            if (QAction* item = MenuAction(command); item && item->isChecked())
                checked.push_back(command);
        return checked;
    }
    // An angle of 120 is one notch of a usual wheel; positive enlarges, negative shrinks. The
    // event goes to the viewport's centre, as a real wheel turn over the icons would.
    void CtrlWheel(int angle) {
        auto* icons = qobject_cast<QListView*>(ShownItemView(IconList()));
        ASSERT_NE(icons, nullptr) << "the icon view is shown";
        QWidget* viewport = icons->viewport();
        const QPoint inside = viewport->rect().center();
        QWheelEvent wheel(inside, viewport->mapToGlobal(inside), {}, {0, angle}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    static std::string Stored() {
        // The fallback "none" tells a key that was never written from one that holds a size.
        return CEinstellungsDatei().GetString(settings::Symbolgroesse.key, "none");
    }
    // The edge of the list's thumbnails in logical pixels.
    static int ThumbnailEdge(const CObjektListe& list) {
        // Measures the first image's width, divided by its pixel ratio, so the result is the same
        // on scaled screens. The width is the longer side of the 300 × 200 picture.
        return list.Images().empty() ? 0 : qRound(list.Images().front().deviceIndependentSize().width());
    }

    std::int32_t m_category = 0;
    std::int32_t m_series = 0;
};

class IconSizeOfView : public IconSizeTest, public ::testing::WithParamInterface<ViewNumber> {};

TEST_P(IconSizeOfView, TheViewMenuOffersThreeSizesOfWhichTheSmallIsChecked) {
    Open(GetParam());
    const std::vector<std::string> texts{"&Klein", "&Mittel", "&Groß"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QAction* item = MenuAction(kSizeCommands[i]);
        ASSERT_NE(item, nullptr) << texts[i];
        EXPECT_EQ(item->text().toStdString(), texts[i]);
        // The size items are children of their submenu, which leads from the item to the menu that
        // has to hang under "&Ansicht".
        auto* submenu = qobject_cast<QMenu*>(item->parent());
        ASSERT_NE(submenu, nullptr);
        EXPECT_EQ(submenu->title().toStdString(), "Symbol&größe");
        EXPECT_EQ(MenuHolding(submenu->menuAction()), "&Ansicht");
        EXPECT_FALSE(item->statusTip().isEmpty());
    }
    EXPECT_EQ(CheckedSizes(), std::vector<int>{command::IconSizeSmall});
    EXPECT_EQ(IconList().IconSize(), 32);
    EXPECT_EQ(ThumbnailEdge(IconList()), 32);
}

// The choice resizes the shown icons at once, keeps their selection, is stored, and the other view
// starts with it.
TEST_P(IconSizeOfView, AChosenSizeResizesTheIconsAndTheOtherViewStartsWithIt) {
    Open(GetParam());
    // The second icon is chosen because a selection that falls back to the first would otherwise
    // go unnoticed.
    IconList().SelectOnly(1);
    Run(command::IconSizeLarge);
    EXPECT_EQ(IconList().IconSize(), 128);
    EXPECT_EQ(ThumbnailEdge(IconList()), 128);
    EXPECT_TRUE(IconList().IsSelected(1));
    EXPECT_EQ(Stored(), "2");
    EXPECT_EQ(CheckedSizes(), std::vector<int>{command::IconSizeLarge});

    Run(command::IconSizeMedium);
    // Opens whichever view was not tested so far. It has not seen the command, so the 64 pixels
    // can only come from the stored choice.
    Open(GetParam() == kOverview ? kSeriesView : kOverview);
    EXPECT_EQ(IconList().IconSize(), 64);
    EXPECT_EQ(ThumbnailEdge(IconList()), 64);
    EXPECT_EQ(CheckedSizes(), std::vector<int>{command::IconSizeMedium});
}

INSTANTIATE_TEST_SUITE_P(Views, IconSizeOfView, ::testing::Values(kOverview, kSeriesView),
                         [](const ::testing::TestParamInfo<ViewNumber>& info) {
                             // The returned text becomes part of the test's name, where just
                             // letters and digits are allowed.
                             return info.param == kOverview ? "Overview" : "SeriesView";
                         });

TEST_F(IconSizeTest, TheOverviewsReportKeepsItsSmallImages) {
    Open(kOverview);
    Run(command::IconSizeLarge);
    const auto& report = *DlgItem<CObjektListe>(m_frame.ActiveView(), 1001);
    EXPECT_FALSE(report.IsIconView());
    // Large icons are 128 pixels wide at this point, but the report's row images stay at 16: the
    // command applies to the icon list alone.
    EXPECT_EQ(ThumbnailEdge(report), 16);
}

TEST_F(IconSizeTest, CtrlWheelStepsTheSizeAndStopsAtBothEnds) {
    Open(kOverview);
    // Already at the smallest size, so this notch has no effect and must not write the setting
    // either.
    CtrlWheel(-120);
    EXPECT_EQ(IconList().IconSize(), 32);
    EXPECT_EQ(Stored(), "none") << "nothing changed, nothing written";
    // Three notches for two steps: 32 goes to 64 and 128, and the third stays at 128 instead of
    // starting over.
    const int larger[] = {64, 128, 128};
    for (const int edge : larger) {
        CtrlWheel(120);
        EXPECT_EQ(IconList().IconSize(), edge);
    }
    EXPECT_EQ(Stored(), "2");
    EXPECT_EQ(CheckedSizes(), std::vector<int>{command::IconSizeLarge});
    CtrlWheel(-120);
    EXPECT_EQ(IconList().IconSize(), 64);
    EXPECT_EQ(Stored(), "1");
}

class StoredIconSize : public IconSizeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoredIconSize, AValueThatIsNoSizeReadsAsTheSmallSize) {
    // Written before the view opens, since that is when the size is read.
    ASSERT_TRUE(CEinstellungsDatei().SetString(settings::Symbolgroesse.key, GetParam()));
    Open(kSeriesView);
    EXPECT_EQ(IconList().IconSize(), 32);
    EXPECT_EQ(CheckedSizes(), std::vector<int>{command::IconSizeSmall});
}

// Among them are the number just past the last size, one below the first, a word and a number too
// large for 32 bits.
INSTANTIATE_TEST_SUITE_P(Damaged, StoredIconSize, ::testing::Values("3", "-1", "gross", "", "99999999999"));

} // namespace
} // namespace vitrino::test
