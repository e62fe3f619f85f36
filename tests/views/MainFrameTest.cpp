/*
 * Drives the main frame with stub or plain views and checks how it switches views, routes
 * commands, updates menu items and buttons and closes; the last part checks how a view scales its
 * controls. The fixture gives the frame a factory that picks the view by number and by two
 * switches, which therefore have to be set before SetView(). Commands go to the active view first
 * and then to the frame; the probe views write what reaches them into a shared log. The layout
 * tests need no frame and put a view into a bare parent widget with a minimal host.
 */
#include "views/CMainFrame.h"

#include "controls/CCaptionBar.h"
#include "controls/CViewToolBar.h"
#include "qt/QtText.h"
#include "res/MenuResources.h"
#include "startup/CEinstellungsDatei.h"
#include "support/ObjectFileFixture.h"
#include "support/RecordingStarter.h"
#include "views/CMainChildFrame.h"
#include "views/CommandMenus.h"
#include "views/DialogBuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace vitrino::test {
namespace {

// A view that handles one command the frame handles too, and enables one command by a switch.
class ProbeView : public CViewDlg {
public:
    // The handlers capture the log by reference, and since the parameter is itself a reference
    // they refer to the caller's vector, which has to outlive the view. The condition for 32857
    // reads the member each time it is asked, so a test can change it on a living view.
    ProbeView(const ViewResources& resources, ViewHost& host, std::vector<int>& log)
        : CViewDlg(resources, host) {
        OnCommand(32775, [&log] { log.push_back(32775); }); // the view's own "Zurück" wins over the frame's
        OnCommand(32857, [&log] { log.push_back(32857); });
        EnableWhen({32857}, [this] { return enabled; });
    }
    bool enabled = false;
};

// A lists view stand-in whose output button has no menu of its own: the view handles its arrow.
class DropDownView : public CViewDlg {
public:
    DropDownView(const ViewResources& resources, ViewHost& host, std::vector<int>& log)
        : CViewDlg(resources, host), m_log(log) {
        // The 0 registers the arrow without a menu, so a press on it ends in OnToolbarDropDown()
        // below.
        RegisterDropDown(32839, 0);
    }
    void OnToolbarDropDown(int commandId, const QPoint&) override { m_log.push_back(commandId); }

private:
    std::vector<int>& m_log;
};

// Indexed by view number minus one, so the rows must stay in the order of ViewNumber. The shortcut
// test also goes the other way and derives the view number from a row's position.
constexpr ViewResources kResources[] = {
    {132, 128, 128, 145}, {134, 129, 129, 0}, {140, 131, 131, 142}, {144, 146, 146, 148}, {156, 147, 147, 0}};

class MainFrameTest : public ObjectFileTest {
protected:
    // The lambda reads the two switches at each call, not when the frame is built.
    // ViewNumber::None is answered with null before the table lookup, as it has no row in
    // kResources.
    MainFrameTest()
        : m_frame([this](ViewNumber view, int, ViewHost& host) -> CViewDlg* {
              if (view == ViewNumber::None)
                  return nullptr;
              if (view == ViewNumber::Serie && probeSeries)
                  return new ProbeView(kResources[2], host, m_log);
              if (view == ViewNumber::Listen && dropDownLists)
                  return new DropDownView(kResources[3], host, m_log);
              return new CViewDlg(kResources[static_cast<int>(view) - 1], host);
          }) {
        m_frame.resize(1024, 768);
    }

    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* action : m_frame.menuBar()->actions())
            titles << action->text();
        return titles;
    }
    // Gives the first menu item with this id, or null when the current view's menu bar has none.
    // Each view brings its own menu, so an action found here should be looked up again after a
    // switch.
    QAction* MenuAction(int commandId) const {
        for (QAction* action : CommandActions(m_frame.menuBar()))
            if (CommandIdOf(action) == commandId)
                return action;
        return nullptr;
    }

    bool probeSeries = false;
    bool dropDownLists = false;
    std::vector<int> m_log;
    // Declared last, so it is destroyed first: the views still find the log they refer to, and the
    // factory the switches it reads.
    CMainFrame m_frame;
};

TEST_F(MainFrameTest, EachViewBringsItsMenuToolbarAndTitle) {
    struct Case {
        ViewNumber view;
        std::vector<const char*> menus;
        const char* title;
        int firstButton;
    };
    const Case cases[] = {
        {ViewNumber::Hauptmenue,
         {"&Programm", "&Bearbeiten", "&Daten", "&Ansicht", "&Hilfe"},
         "Vitrino-Manager II - Hauptmenü",
         32796},
        {ViewNumber::Admin, {"&Datei", "Daten", "&Ansicht", "&Hilfe"}, "Vitrino-Manager II - Admin", 32775},
        {ViewNumber::Serie,
         {"&Serie", "&Bearbeiten", "&Figuren", "&Ansicht", "&Hilfe"},
         "Vitrino-Manager II - Serie",
         32775},
        {ViewNumber::Listen,
         {"&Listen", "&Ausgabe", "&Ansicht", "&Hilfe"},
         "Vitrino-Manager II - Listen",
         32775},
        {ViewNumber::Statistik,
         {"&Statistik", "&Ansicht", "&Hilfe"},
         "Vitrino-Manager II - Statistik",
         32775},
    };
    // All cases run on the same frame, so each one after the first also checks that the previous
    // view's menu, title and toolbar were replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(m_frame.SetView(c.view, -1));
        EXPECT_EQ(m_frame.CurrentViewNumber(), c.view);
        QStringList menus;
        for (const char* menu : c.menus)
            menus << QString::fromUtf8(menu);
        EXPECT_EQ(MenuTitles(), menus);
        EXPECT_EQ(m_frame.windowTitle(), QString::fromUtf8(c.title));
        CViewToolBar* toolBar = m_frame.ChildFrame()->ViewToolBar();
        ASSERT_NE(toolBar, nullptr);
        EXPECT_NE(toolBar->Action(c.firstButton), nullptr);
        // Only the current view's toolbar is there.
        EXPECT_EQ(m_frame.findChildren<CViewToolBar*>().size(), 1);
    }
}

// A misspelt key sequence gives an item no shortcut at all, and two items with one shortcut make Qt
// run neither: every view's menu bar carries each shortcut its resource names, once.
TEST_F(MainFrameTest, EachMenuShortcutWorksAndBelongsToOneItem) {
    for (const ViewResources& resources : kResources) {
        SCOPED_TRACE(resources.menuId);
        // Row 0 stands for view 1, hence the + 1. The subtraction only works because the loop
        // variable is a reference into kResources; a copy would have an unrelated address.
        ASSERT_TRUE(m_frame.SetView(static_cast<ViewNumber>(&resources - kResources + 1), -1));
        std::map<int, std::string> named;
        for (const MenuItem& item : FindMenuResource(resources.menuId)->items)
            if (item.shortcut)
                named[item.commandId] = item.shortcut;
        std::map<std::string, int> owners;
        for (const QAction* action : CommandActions(m_frame.menuBar())) {
            const std::string shortcut =
                action->shortcut().toString(QKeySequence::PortableText).toStdString();
            // The operator[] yields an empty string for an item whose resource names no shortcut,
            // so such an item must have none. A misspelt sequence shows up as an empty text
            // against a named one.
            EXPECT_EQ(shortcut, named[CommandIdOf(action)]) << CommandIdOf(action);
            if (!shortcut.empty()) {
                // emplace() does not replace an existing entry, so a second item with the same
                // shortcut returns false and the message still names the first owner.
                EXPECT_TRUE(owners.emplace(shortcut, CommandIdOf(action)).second)
                    << shortcut << " also on " << owners[shortcut];
            }
        }
    }
}

TEST_F(MainFrameTest, AskingForTheShownViewKeepsIt) {
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Listen, -1));
    CViewDlg* shown = m_frame.ActiveView();
    EXPECT_TRUE(m_frame.SetView(ViewNumber::Listen, -1));
    EXPECT_EQ(m_frame.ActiveView(), shown);
}

TEST_F(MainFrameTest, AViewTheFactoryCannotMakeKeepsTheCurrentOne) {
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Statistik, -1));
    CViewDlg* shown = m_frame.ActiveView();
    // The factory returns null for None, and SetView() must find that out before it gives up the
    // current view: pointer and number both stay.
    EXPECT_FALSE(m_frame.SetView(ViewNumber::None, -1));
    EXPECT_EQ(m_frame.ActiveView(), shown);
    EXPECT_EQ(m_frame.CurrentViewNumber(), ViewNumber::Statistik);
}

TEST_F(MainFrameTest, BackAndNavigationCommandsSwitchViews) {
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Hauptmenue, -1));
    // Each step starts from the view the step before led to. 32775 returns to the main menu after
    // every visit, so the order of the pairs matters.
    const std::pair<int, ViewNumber> steps[] = {
        {32814, ViewNumber::Listen},     {32775, ViewNumber::Hauptmenue}, {32815, ViewNumber::Statistik},
        {32775, ViewNumber::Hauptmenue}, {32772, ViewNumber::Admin},      {32775, ViewNumber::Hauptmenue}};
    for (const auto& [command, view] : steps) {
        EXPECT_TRUE(m_frame.RouteCommand(command)) << command;
        EXPECT_EQ(m_frame.CurrentViewNumber(), view) << command;
    }
}

TEST_F(MainFrameTest, TheViewComesFirstInTheRoute) {
    probeSeries = true;
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Serie, -1));
    EXPECT_TRUE(m_frame.RouteCommand(32775));
    EXPECT_EQ(m_log, std::vector<int>{32775});
    EXPECT_EQ(m_frame.CurrentViewNumber(), ViewNumber::Serie)
        << "the frame's own handler must not run as well";
    // Neither the view nor the frame handles 4711, so the route reports false.
    EXPECT_FALSE(m_frame.RouteCommand(4711));
}

TEST_F(MainFrameTest, MenuItemsAndButtonsFollowTheRoutesState) {
    probeSeries = true;
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Serie, -1));
    // The cast holds because probeSeries was set before SetView(), so the factory made a
    // ProbeView.
    auto* view = static_cast<ProbeView*>(m_frame.ActiveView());
    QAction* button = m_frame.ChildFrame()->ViewToolBar()->Action(32857);
    ASSERT_NE(button, nullptr);

    // The switch alone changes nothing on screen; menu items and buttons take over the new state
    // when the frame asks the route again.
    m_frame.UpdateCommandStates();
    EXPECT_FALSE(MenuAction(32857)->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(MenuAction(32782)->isEnabled()) << "nobody handles it here, so it is disabled";
    EXPECT_TRUE(MenuAction(32852)->isEnabled()) << "the manual is always there";

    view->enabled = true;
    m_frame.UpdateCommandStates();
    EXPECT_TRUE(MenuAction(32857)->isEnabled());
    EXPECT_TRUE(button->isEnabled());

    // The menu asks again just before it opens.
    view->enabled = false;
    // Position 2 is "&Figuren" in the menu bar of the series view. The signal is emitted by hand,
    // without opening the menu, and must refresh the items with no call to UpdateCommandStates().
    QMenu* figures = m_frame.menuBar()->actions().at(2)->menu();
    Q_EMIT figures->aboutToShow();
    EXPECT_FALSE(MenuAction(32857)->isEnabled());
}

TEST_F(MainFrameTest, ADropDownWithoutMenuReachesTheView) {
    dropDownLists = true;
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Listen, -1));
    CViewToolBar* toolBar = m_frame.ChildFrame()->ViewToolBar();
    EXPECT_TRUE(toolBar->ShowDropDown(32839));
    // Gives a queued call to the view the chance to arrive before the log is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log, std::vector<int>{32839});
    EXPECT_FALSE(toolBar->ShowDropDown(32843)) << "a plain button has no arrow";
}

TEST_F(MainFrameTest, ManualOpensTheInstalledHandbook) {
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Hauptmenue, -1));
    const RecordingBrowser browser;
    EXPECT_TRUE(m_frame.RouteCommand(32852));
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{m_directory.File("handbuch/index.html")});
}

TEST_F(MainFrameTest, ToolbarAndStatusBarCanBeHiddenAndStayHiddenAcrossViews) {
    // A child of a hidden window is never visible in Qt, so without this the checks for a hidden
    // toolbar would pass for the wrong reason and the one for a visible toolbar would fail.
    m_frame.show();
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Hauptmenue, -1));
    EXPECT_TRUE(m_frame.RouteCommand(59392));
    EXPECT_FALSE(m_frame.ChildFrame()->ViewToolBar()->isVisible());
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Listen, -1));
    // The toolbar belongs to the view shown, so the frame has to carry the hidden state over to
    // the toolbar of the next view.
    EXPECT_FALSE(m_frame.ChildFrame()->ViewToolBar()->isVisible());
    m_frame.UpdateCommandStates();
    EXPECT_FALSE(MenuAction(59392)->isChecked());
    EXPECT_TRUE(m_frame.RouteCommand(59392));
    EXPECT_TRUE(m_frame.ChildFrame()->ViewToolBar()->isVisible());

    EXPECT_TRUE(m_frame.RouteCommand(59393));
    EXPECT_FALSE(m_frame.statusBar()->isVisible());
}

TEST_F(MainFrameTest, ClosingWritesLastObjectMinusOne) {
    // The 17 makes sure that the -1 read below was written by closing and is not a default. Both
    // accesses use a temporary object of their own, so the value has to pass through the settings
    // file.
    CEinstellungsDatei().Set(settings::LastObject, 17);
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Admin, -1));
    m_frame.close();
    EXPECT_EQ(CEinstellungsDatei().Get(settings::LastObject), -1);
    EXPECT_EQ(m_frame.CurrentViewNumber(), ViewNumber::None);
}

// Answers every request of a view with as little as possible, so that layouts can be tested
// without a main frame.
class LayoutHost : public ViewHost {
    bool SetView(ViewNumber, int) override { return true; }
    void PostCommand(int) override {}
    QMenu* CreateCommandMenu(int, QWidget*) override { return nullptr; }
    void RequestCommandUpdate() override {}
};

// The controls of a view by id with their places.
std::map<int, QRect> PlacesOf(const CViewDlg& view) {
    std::map<int, QRect> places;
    for (QWidget* control : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ControlId(control) != 0)
            places[ControlId(control)] = control->geometry();
    return places;
}

// Controls keep their place relative to the view.
TEST(ViewLayout, ScalesControlsWithoutCaptionBarsProportionally) {
    // Declared before the parent widget, so the host is still there when the parent is destroyed.
    LayoutHost host;
    QWidget parent;
    auto* view = new CViewDlg({134, 129, 0, 0}, host);
    ASSERT_TRUE(view->Create(&parent));
    parent.show();
    const QSize designed = view->size();
    QWidget* list = view->GetDlgItem(1001);
    const QRect before = list->geometry();

    // Different factors for width and height show that the two directions scale independently.
    view->resize(designed.width() * 2, designed.height() * 3);
    EXPECT_EQ(list->geometry(),
              QRect(before.left() * 2, before.top() * 3, before.width() * 2, before.height() * 3));

    view->resize(0, 100);
    EXPECT_EQ(list->geometry(),
              QRect(before.left() * 2, before.top() * 3, before.width() * 2, before.height() * 3))
        << "a zero size changes nothing";
    // The size must lead back to the exact first rectangle, so rounding on the way may not add up
    // over several resizes.
    view->resize(designed);
    EXPECT_EQ(list->geometry(), before);
}

// Caption bars stay one line high and so does the margin over a view's caption; the control a caption
// heads follows the scaling of the other rows, so no band opens over a caption bar and the views reach
// their bottom.
class CaptionBarLayout : public ::testing::TestWithParam<std::tuple<int, QSize>> {};

TEST_P(CaptionBarLayout, CaptionBarsKeepTheirHeightAndNothingOpensAGap) {
    // The scale counts in quarters: QSize(8, 12) means twice the width and three times the height,
    // QSize(4, 4) the designed size.
    const auto [templateId, scale] = GetParam();
    LayoutHost host;
    QWidget parent;
    auto* view = new CViewDlg({templateId, 128, 0, 0}, host);
    ASSERT_TRUE(view->Create(&parent));
    parent.show();
    const QSize designed = view->size();
    const std::map<int, QRect> recorded = PlacesOf(*view);
    const QRect caption = recorded.at(1021);
    // Collects the pixel rows that must not scale. A set is used because caption bars standing
    // side by side cover the same rows, which may count only once.
    std::set<int> keptRows;
    for (const auto& [id, place] : recorded)
        if (qobject_cast<CCaptionBar*>(view->GetDlgItem(id)))
            for (int row = place.top(); row <= place.bottom(); ++row)
                keptRows.insert(row);
    // The margin above the view's caption keeps its height too.
    for (int row = 0; row < caption.top(); ++row)
        keptRows.insert(row);
    const int kept = static_cast<int>(keptRows.size());

    const int newHeight = designed.height() * scale.height() / 4;
    view->resize(designed.width() * scale.width() / 4, newHeight);
    // The fixed rows are taken out of both heights and the rest shares what is left. With 400
    // designed rows, 40 of them fixed, and a new height of 1200, the factor is 1160 / 360 = 3.22
    // and not 3.
    const double rowScale = static_cast<double>(newHeight - kept) / (designed.height() - kept);
    const std::map<int, QRect> now = PlacesOf(*view);
    for (const auto& [id, place] : recorded) {
        if (!qobject_cast<CCaptionBar*>(view->GetDlgItem(id)))
            continue;
        SCOPED_TRACE(id);
        EXPECT_EQ(now.at(id).height(), place.height());
        // Applies to the view's caption and to any bar starting on the same row; bars further down
        // move with the rows above them.
        if (place.top() == caption.top()) {
            EXPECT_EQ(now.at(id).top(), place.top()) << "no band opens above the view's caption";
        }
        for (const auto& [underId, under] : recorded) {
            // Free rows between the bar and a control below it. Up to 3 rows, with some shared
            // width, mark the control the bar heads; the bar itself and all that starts higher
            // give a negative gap and are skipped.
            const int gap = under.top() - (place.bottom() + 1);
            if (gap < 0 || gap > 3 || under.right() < place.left() || under.left() > place.right())
                continue;
            // The gap grows with the other rows: 2 rows at a factor of 3.22 should become 6.44,
            // and the tolerance of one row accepts 6 or 7, as positions are whole pixels.
            EXPECT_LE(std::abs(now.at(underId).top() - (now.at(id).bottom() + 1) - gap * rowScale), 1.0)
                << "control " << underId << " follows the caption bar";
        }
    }
    int lowest = 0;
    for (const auto& entry : now)
        lowest = std::max(lowest, entry.second.bottom() + 1);
    int lowestRecorded = 0;
    for (const auto& entry : recorded)
        lowestRecorded = std::max(lowestRecorded, entry.second.bottom() + 1);
    // The bottom margin scales like any other row. If the lowest control ended 10 rows above the
    // edge by design, about 32 rows are expected at a factor of 3.22, within one row.
    EXPECT_LE(std::abs(newHeight - lowest - (designed.height() - lowestRecorded) * rowScale), 1.0)
        << "the view is filled to its bottom margin";

    view->resize(designed);
    EXPECT_EQ(PlacesOf(*view), recorded) << "back at the designed size, everything is where it was";
}

// The four views with caption bars, at a quarter, double and three times the designed size (in quarters).
INSTANTIATE_TEST_SUITE_P(Views, CaptionBarLayout,
                         ::testing::Combine(::testing::Values(132, 140, 144, 156),
                                            ::testing::Values(QSize(8, 12), QSize(12, 8), QSize(4, 4),
                                                              QSize(3, 3))));

} // namespace
} // namespace vitrino::test
