/*
 * Exercises the overview of categories and series by sending command numbers to the main frame and
 * comparing what the view shows, what the data file holds and which messages were raised. Input
 * sheets are answered by scripts queued in m_editor and message boxes by answers queued in
 * m_messages, so both must be set before the command that needs them. Objects can also be stored
 * behind the view's back; while the view is open, RebuildTables has to follow before the next
 * command. A second fixture builds on the first with a fixed set of figures to check the share
 * owned.
 */
#include "views/CHauptmenueView.h"

#include "controls/CCaptionBar.h"
#include "controls/CMarkupTextControl.h"
#include "controls/CViewToolBar.h"
#include "model/RebuildTables.h"
#include "qt/QtText.h"
#include "res/CommandIds.h"
#include "startup/CEinstellungsDatei.h"
#include "support/GuiTestHelpers.h"
#include "support/ScriptedObjectEditor.h"
#include "support/ViewFixture.h"
#include "support/WriteRefusal.h"
#include "views/CMainChildFrame.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/CommandMenus.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace vitrino::test {
namespace {

// Reaches the controls by dialog id: 1001 is the list, 1004 the category icons, 1022 the heading
// and 1025 the text panel. They are looked up anew on each call, because commands switch the
// active view and a kept pointer would not follow.
class HauptmenueViewTest : public ViewTest {
protected:
    void Open() {
        OpenView(ViewNumber::Hauptmenue);
        ASSERT_NE(View(), nullptr);
    }
    // Null while another view is active, for example after a series was opened. The accessors
    // below build on it, so return to the overview before using them.
    CHauptmenueView* View() const { return qobject_cast<CHauptmenueView*>(m_frame.ActiveView()); }
    CObjektListe& List() const { return *DlgItem<CObjektListe>(View(), 1001); }
    CObjektListe& Icons() const { return *DlgItem<CObjektListe>(View(), 1004); }
    std::string Heading() const { return DlgItem<CCaptionBar>(View(), 1022)->WindowText(); }
    std::string Panel() const { return DlgItem<CMarkupTextControl>(View(), 1025)->WindowText(); }

    // Right-clicks the list's first row (or its empty area) and reads the menu that opens, as shown:
    // "id text" per command item.
    static std::vector<std::string> ContextMenuItems(CObjektListe& list) {
        QAbstractItemView* view = ShownItemView(list);
        EXPECT_NE(view, nullptr);
        if (!view)
            return {};
        const QModelIndex first = view->model()->index(0, 0);
        const QPoint at =
            first.isValid() ? view->visualRect(first).center() : view->viewport()->rect().center();
        std::vector<std::string> items;
        // Queued before the click is sent: the open menu runs its own event loop inside sendEvent,
        // and the timer fires there. That fills items before the function returns and closes the
        // menu, without which sendEvent would keep waiting.
        QTimer::singleShot(0, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no menu opened";
            for (const QAction* action : CommandActions(menu))
                items.push_back(std::to_string(CommandIdOf(action)) + " " + action->text().toStdString());
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &click);
        return items;
    }

    // The Bezeichnung column of each row, in row order.
    static std::vector<std::string> Names(const CObjektListe& list, int column) {
        // The column is a parameter because the layout depends on the mode. With all categories
        // shown the name is in column 0; with one category shown column 0 holds entries such as
        // "2003/01" and the name is in column 1.
        std::vector<std::string> names;
        for (int row = 0; row < list.GetItemCount(); ++row)
            names.push_back(list.GetItemText(row, column));
        return names;
    }

    // Builds the edit that a scripted sheet performs: the name first, then the optional further
    // changes, which may therefore override it. The name is captured as a pointer, so pass a
    // literal or a string that outlives the edit.
    static ScriptedObjectEditor::Change Named(const char* name,
                                              std::function<void(VitrinoObject&)> more = {}) {
        return [name, more](VitrinoObject& object) {
            object.SetName(name);
            if (more)
                more(object);
        };
    }

    // Counts by reading stored objects one after another until LoadNext reports no more. It asks
    // the data rather than the lists, so an object that was saved but is not displayed is noticed
    // too.
    static int AllObjectsCount() {
        int count = 0;
        VitrinoObject object;
        while (object.LoadNext(false))
            ++count;
        return count;
    }

    // Set to fail on a sheet nobody scripted, so a command expected to do nothing can simply be
    // run without further checks.
    ScriptedObjectEditor m_editor{ScriptedObjectEditor::Unexpected::Fail};
};

TEST_F(HauptmenueViewTest, StartsWithAllCategoriesAndTheProgramVersion) {
    AddObject(TypKategorie, "Tiere");
    AddObject(TypKategorie, "Ritter");
    Open();
    EXPECT_EQ(View()->CurrentCategory(), -1);
    EXPECT_EQ(Heading(), "Kategorie: Alle Kategorien");
    EXPECT_EQ(Panel(), "<br><strong>Vitrino-Manager II</strong><br>Aktuelle Version: 2.00<br>");
    // Sorted by name, not by creation: "Tiere" was added first but comes second.
    EXPECT_EQ(Names(List(), 0), (std::vector<std::string>{"Ritter", "Tiere"}));
    EXPECT_EQ(Icons().GetItemCount(), 2);
}

TEST_F(HauptmenueViewTest, TheInternetUpdateIsCalledUpdateInTheMenuAndOnTheToolbar) {
    Open();
    // The texts are put in place by the state update, so it has to run before they are read.
    m_frame.UpdateCommandStates();
    QAction* menuItem = MenuAction(32867);
    QAction* button = m_frame.ChildFrame()->ViewToolBar()->Action(32867);
    ASSERT_NE(menuItem, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(menuItem->text(), QStringLiteral("Update"));
    EXPECT_EQ(button->text(), QStringLiteral("Update"));
    EXPECT_TRUE(menuItem->isEnabled());
    EXPECT_TRUE(button->isEnabled());

    // Later updates find the texts in place and leave menu item and button alone.
    QSignalSpy menuChanges(menuItem, &QAction::changed);
    QSignalSpy buttonChanges(button, &QAction::changed);
    m_frame.UpdateCommandStates();
    EXPECT_TRUE(menuChanges.isEmpty());
    EXPECT_TRUE(buttonChanges.isEmpty());
}

// The series list's right-click "Neu" says what it creates, as the toolbar button does, each time the
// menu opens; the category icons' own "Neu" always creates a category and keeps its text.
TEST_F(HauptmenueViewTest, TheContextMenusNewItemSaysWhatItCreates) {
    const VitrinoObject tiere = AddObject(TypKategorie, "Tiere");
    AddObject(TypSerie, "Waldtiere", tiere.Nummer);
    Open();
    // Texts are compared exactly, with the ampersands of the shortcuts and the trailing blank in
    // "&Neu ".
    const std::vector<std::string> icons{"32827 &Anzeigen", "32824 &Neu ", "32825 &Bearbeiten",
                                         "32826 &Löschen"};
    // The first mode is repeated at the end to show that the text is worked out at each opening
    // and does not stay at "Neue Serie" from the step before.
    const struct {
        const char* step;
        int category; // shown before the menu opens; -1: all categories
        const char* newItem;
    } steps[] = {{"all categories", -1, "32784 Neue Kategorie"},
                 {"one category", tiere.Nummer, "32784 Neue Serie"},
                 {"all categories again", -1, "32784 Neue Kategorie"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        // Command 32796 shows all categories; 32827 opens the category whose icon is selected, so
        // the selection has to come first.
        if (step.category < 0) {
            Run(32796);
        } else {
            Select(Icons(), step.category);
            Run(32827);
        }
        ASSERT_EQ(View()->CurrentCategory(), step.category);
        EXPECT_EQ(ContextMenuItems(List()),
                  (std::vector<std::string>{"32793 &Anzeigen", step.newItem, "32782 &Bearbeiten",
                                            "32786 &Löschen"}));
        EXPECT_EQ(ContextMenuItems(Icons()), icons);
    }
}

TEST_F(HauptmenueViewTest, CreatesRenamesMovesAndDeletesLikeACollector) {
    Open();

    // A new category through "Neu": it is shown at once.
    m_frame.UpdateCommandStates();
    EXPECT_EQ(m_frame.ChildFrame()->ViewToolBar()->Action(32784)->text(), QStringLiteral("Neue Kategorie"));
    m_editor.ConfirmNext(Named("Tiere", [](VitrinoObject& object) { object.SetText("Alles mit Fell"); }));
    Run(32784);
    ASSERT_TRUE(m_editor.Done());
    // The new category's number is read from the view, since the data assigned it. It must be
    // positive, as -1 stands for all categories.
    const std::int32_t tiere = View()->CurrentCategory();
    ASSERT_GT(tiere, 0);
    EXPECT_EQ(Heading(), "Tiere");
    // Panel texts are in code page 1252, hence the single byte \xE4 for "ä"; the "n" after it is
    // no hex digit and ends the escape. With no figures the share is "0 von 0" without a
    // percentage, which avoids dividing by zero.
    EXPECT_EQ(Panel(),
              "<strong>Tiere</strong><br>Alles mit Fell<br><br>Serienfiguren: 0    Katalogwert: 0.00 EUR   "
              "Ihr Wert: 0.00 EUR<br>Vollst\xE4ndigkeit: 0 von 0");
    EXPECT_EQ(Names(Icons(), 0), std::vector<std::string>{"Tiere"});
    EXPECT_TRUE(List().GetItemCount() == 0);
    // The tables are updated step by step as objects change. After such a change they have to
    // equal what a full rebuild from the data would give.
    ExpectTablesAsRebuilt();
    Enabled(32784);
    // The same command now creates a series, because a category is shown. The button pads its text
    // with blanks, while the context menu's item for this command reads plain "Neue Serie".
    EXPECT_EQ(m_frame.ChildFrame()->ViewToolBar()->Action(32784)->text(),
              QStringLiteral("    Neue Serie   "));

    // A new series opens the series view; "Zurück" comes back to its category.
    m_editor.ConfirmNext([](VitrinoObject& series) {
        EXPECT_EQ(series.Typ, TypSerie);
        EXPECT_EQ(series.Jahr, 2026);
        EXPECT_EQ(series.Anzahl, 1);
        series.SetName("Waldtiere");
        series.Jahr = 2003;
    });
    Run(32784);
    EXPECT_EQ(m_frame.CurrentViewNumber(), ViewNumber::Serie);
    Run(32775);
    ASSERT_EQ(m_frame.CurrentViewNumber(), ViewNumber::Hauptmenue);
    EXPECT_EQ(View()->CurrentCategory(), tiere);
    ASSERT_EQ(List().GetItemCount(), 1);
    EXPECT_EQ(List().GetItemText(0, 0), "2003/01");
    EXPECT_EQ(List().GetItemText(0, 1), "Waldtiere");

    // A series opened from the list is selected again when the collector comes back.
    List().SelectOnly(0);
    Run(32793);
    EXPECT_EQ(m_frame.CurrentViewNumber(), ViewNumber::Serie);
    Run(32775);
    // Starting at -1 makes the search begin before the first row, so the result 0 means that row 0
    // is the first one selected.
    int position = -1;
    EXPECT_EQ(List().GetNextSelected(position), 0);
    // Each row carries its object's number as item data, which LoadByNummer and Select take. Row
    // positions change with sorting and deleting; the number stays.
    const std::int32_t waldtiere = List().GetItemData(0);
    ExpectTablesAsRebuilt();

    // Rename the selected series.
    m_editor.ConfirmNext(Named("Tiere im Wald"));
    Run(32782);
    EXPECT_EQ(Names(List(), 1), std::vector<std::string>{"Tiere im Wald"});
    // Read back from the data, so the test does not depend on the list having been refreshed. The
    // object is reused for the later lookups.
    VitrinoObject stored;
    ASSERT_TRUE(stored.LoadByNummer(waldtiere));
    EXPECT_EQ(stored.GetName(), "Tiere im Wald");
    ExpectTablesAsRebuilt();

    // A second category; moving the series there takes it out of the first one's list.
    Run(32796);
    m_editor.ConfirmNext(Named("Ritter"));
    // Unlike 32784, which creates a series while a category is shown, this command creates a
    // category. The new one is shown at once, so its number can be taken from the view.
    Run(32808);
    const std::int32_t ritter = View()->CurrentCategory();
    Select(Icons(), tiere);
    Run(32827);
    ASSERT_EQ(View()->CurrentCategory(), tiere);
    Select(List(), waldtiere);
    // A series belongs to the category named in Parent, so changing that field alone moves it. The
    // list still shows "Tiere" and must lose the row.
    m_editor.ConfirmNext([ritter](VitrinoObject& series) { series.Parent = ritter; });
    Run(32782);
    EXPECT_EQ(List().GetItemCount(), 0);
    ASSERT_TRUE(stored.LoadByNummer(waldtiere));
    EXPECT_EQ(stored.Parent, ritter);
    ExpectTablesAsRebuilt();

    // Deleting is refused while children exist.
    Select(Icons(), ritter);
    Run(32826);
    EXPECT_EQ(
        m_messages.Utf8Texts().back(),
        "Die Kategorie kann nicht gelöscht werden, es sind noch Serien in dieser Kategorie vorhanden. Bitte "
        "löschen Sie zuerst alle Serien in dieser Kategorie.");
    EXPECT_EQ(m_messages.Styles().back().icon, MessageIcon::Warning);
    EXPECT_TRUE(stored.LoadByNummer(ritter));

    // Stored directly, past the view, so the tables are rebuilt and the category is opened again.
    // Two pieces at 150 cents give a catalogue value of 1.50 EUR for the figure and 3.00 EUR for
    // those owned, and one figure of one is 100 %.
    const VitrinoObject figure = AddFigure(waldtiere, 2, 150);
    RebuildTables();
    Run(32827);
    Select(List(), waldtiere);
    Run(32786);
    EXPECT_EQ(
        m_messages.Utf8Texts().back(),
        "Die Serie kann nicht gelöscht werden, es sind noch Figuren in dieser Serie vorhanden. Bitte löschen "
        "Sie zuerst alle Figuren dieser Serie.");
    EXPECT_EQ(m_messages.Styles().back().icon, MessageIcon::Warning);
    EXPECT_EQ(Panel(),
              "<strong>Ritter</strong><br><br><br>Serienfiguren: 1    Katalogwert: 1.50 EUR   Ihr Wert: "
              "3.00 EUR<br>Vollst\xE4ndigkeit: 1 von 1 (100 %)");

    // Without children: asked first (Cancel keeps it), then deleted.
    ASSERT_TRUE(VitrinoObject(figure).Delete(-1));
    RebuildTables();
    m_messages.AnswerNext(IDCANCEL);
    Run(32786);
    EXPECT_EQ(m_messages.Utf8Texts().back(), "Wollen Sie wirklich die Serie Tiere im Wald löschen?");
    // Cancel is the default answer, so confirming the box without choosing keeps the series.
    EXPECT_EQ(m_messages.Styles().back().defaultAnswer, IDCANCEL);
    EXPECT_EQ(List().GetItemCount(), 1);
    m_messages.AnswerNext(IDOK);
    Run(32786);
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_FALSE(stored.LoadByNummer(waldtiere));
    ExpectTablesAsRebuilt();

    // Deleting the shown category returns to all categories.
    m_messages.AnswerNext(IDOK);
    Run(32786);
    EXPECT_EQ(m_messages.Utf8Texts().back(), "Wollen Sie wirklich die Kategorie Ritter löschen?");
    EXPECT_EQ(View()->CurrentCategory(), -1);
    EXPECT_EQ(Names(List(), 0), std::vector<std::string>{"Tiere"});
    EXPECT_EQ(Names(Icons(), 0), std::vector<std::string>{"Tiere"});
    ExpectTablesAsRebuilt();
    // Proves that the scripted sheets were all used, so none of the edits above was silently
    // skipped.
    EXPECT_TRUE(m_editor.Done());
}

TEST_F(HauptmenueViewTest, CancelledSheetsCreateAndChangeNothing) {
    const VitrinoObject tiere = AddObject(TypKategorie, "Tiere");
    Open();
    // The script changes the name before cancelling, so the test also covers input that has to be
    // thrown away.
    m_editor.CancelNext([](VitrinoObject& object) { object.SetName("Verworfen"); });
    Run(32808);
    // The one object is "Tiere" from the setup. A new object saved before the sheet was confirmed
    // would make it two.
    EXPECT_EQ(AllObjectsCount(), 1);
    Select(Icons(), tiere.Nummer);
    Run(32827);
    m_editor.CancelNext();
    Run(32784); // new series, cancelled
    // A confirmed new series would have opened the series view, so staying here shows that the
    // command stopped at the cancel.
    EXPECT_EQ(m_frame.CurrentViewNumber(), ViewNumber::Hauptmenue);
    EXPECT_EQ(AllObjectsCount(), 1);
    EXPECT_TRUE(m_editor.Done());
}

TEST_F(HauptmenueViewTest, EditAndDeleteFollowTheModeAndSelection) {
    const VitrinoObject tiere = AddObject(TypKategorie, "Tiere");
    AddObject(TypSerie, "Waldtiere", tiere.Nummer);
    Open();
    // All categories, nothing selected: "Bearbeiten" and "Löschen" are off and do nothing.
    EXPECT_FALSE(Enabled(32782));
    EXPECT_FALSE(Enabled(32786));
    // Run although it is disabled: the command must also guard itself, and no sheet is scripted
    // for it.
    Run(32782);
    // One category shown, no series selected: they act on the category itself.
    Select(Icons(), tiere.Nummer);
    Run(32827);
    m_editor.ConfirmNext(Named("Wilde Tiere"));
    Run(32782);
    EXPECT_EQ(Heading(), "Wilde Tiere");
    EXPECT_EQ(Names(Icons(), 0), std::vector<std::string>{"Wilde Tiere"});
    EXPECT_TRUE(m_editor.Done());
}

TEST_F(HauptmenueViewTest, LeavingRemembersTheCategoryAndTheProgramEndForgetsIt) {
    const VitrinoObject tiere = AddObject(TypKategorie, "Tiere");
    Open();
    Select(Icons(), tiere.Nummer);
    Run(32827);
    Run(32814); // to the lists and back
    // A new settings object is created for each check, so the value comes from what was stored.
    // The number is written on leaving the view, which lets the way back show the same category.
    EXPECT_EQ(CEinstellungsDatei().Get(settings::LastObject), tiere.Nummer);
    Run(32775);
    EXPECT_EQ(View()->CurrentCategory(), tiere.Nummer);
    m_frame.close();
    // The same -1 that stands for all categories, so no category is remembered for the next start.
    EXPECT_EQ(CEinstellungsDatei().Get(settings::LastObject), -1);
}

// A read-only "daten" folder: the disk error is shown in German and nothing changes, on the screen,
// in the file or in the tables.
TEST_F(HauptmenueViewTest, ARefusedWriteShowsTheDiskErrorAndChangesNothing) {
    const VitrinoObject tiere = AddObject(TypKategorie, "Tiere");
    Open();
    const auto bytes = ReadAllBytes(m_dataFile);
    {
        // Writes fail with EACCES until the block ends, which is the error reported as "Zugriff
        // verweigert" below. Both ways of writing are tried: creating "Ritter" and renaming
        // "Tiere".
        ScopedWriteRefusal readOnly(EACCES);
        m_editor.ConfirmNext(Named("Ritter"));
        Run(32808);
        Select(Icons(), tiere.Nummer);
        m_editor.ConfirmNext(Named("Umbenannt"));
        Run(32825);
    }
    // Both sheets were opened and confirmed, so the refusal came at saving and not before.
    EXPECT_TRUE(m_editor.Done());
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Utf8Texts().front(),
              "Der folgende Fehler ist aufgetreten:\nZugriff verweigert\n" + m_dataFile);
    // Byte for byte the same file, so not even a partly written record is left behind.
    EXPECT_EQ(ReadAllBytes(m_dataFile), bytes);
    EXPECT_EQ(Names(Icons(), 0), std::vector<std::string>{"Tiere"});
    EXPECT_EQ(Names(List(), 0), std::vector<std::string>{"Tiere"});
    ExpectTablesAsRebuilt();
}

// Category "Wichtel" with the series "Wald" (series figures counted 0, 1 and 2), "Berg" (one missing
// series figure and an owned variant, which does not count) and "Leer" (no figures).
class CompletenessTest : public HauptmenueViewTest {
protected:
    CompletenessTest() {
        m_wichtel = AddObject(TypKategorie, "Wichtel").Nummer;
        const std::int32_t wald = AddSeries("Wald", 2001);
        // The number is how many pieces are owned: 0 is missing, while 1 and 2 each count as one
        // figure owned. That makes 2 of 3 for "Wald".
        for (const int anzahl : {0, 1, 2})
            AddFigure(wald, anzahl, 100);
        m_berg = AddSeries("Berg", 2002);
        m_bergFigur = AddFigure(m_berg, 0, 100).Nummer;
        AddFigure(m_berg, 1, 100, 0, TypVariante);
        AddSeries("Leer", 2003);
    }

    // AddObject has already stored the series; year and count are set afterwards and need a second
    // Save. Returns the number under which figures are added.
    std::int32_t AddSeries(const char* name, int jahr) {
        VitrinoObject series = AddObject(TypSerie, name, m_wichtel);
        series.Jahr = jahr;
        series.Anzahl = 1;
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }

    void ShowWichtel() {
        Open();
        Select(Icons(), m_wichtel);
        Run(32827);
    }

    QTreeView& Report() const { return *List().findChild<QTreeView*>(); }

    std::int32_t m_wichtel = 0, m_berg = 0, m_bergFigur = 0;
};

TEST_F(CompletenessTest, TheCategoryPanelAndTheSeriesListShowIt) {
    ShowWichtel();
    // Value and completeness count differently. The value takes in the variant: 1 + 2 pieces in
    // "Wald" and 1 in "Berg" at 1.00 EUR make 4.00 EUR. The share leaves it out: 2 of 4.
    EXPECT_TRUE(Panel().ends_with("Ihr Wert: 4.00 EUR<br>Vollst\xE4ndigkeit: 2 von 4 (50 %)")) << Panel();
    ASSERT_EQ(List().GetColumnCount(), 6);
    EXPECT_EQ(Utf8FromCp1252(List().GetColumnTitle(5)), "Vollständigkeit");
    EXPECT_EQ(Names(List(), 1), (std::vector<std::string>{"Wald", "Berg", "Leer"}));
    // Percentages are cut, not rounded: 2 of 3 is 66.67 and shows as 66. "Leer" has nothing to
    // divide by and shows no percentage.
    EXPECT_EQ(Names(List(), 5), (std::vector<std::string>{"2 von 3 (66 %)", "0 von 1 (0 %)", "0 von 0"}));

    // A click on its heading sorts by the share owned, the series without figures first.
    QHeaderView& header = *Report().header();
    // Sent to the header's viewport, which receives the mouse in Qt's scrolling widgets, at a
    // point just inside the left edge of column 5.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(5) + 4, header.height() / 2));
    EXPECT_EQ(Names(List(), 1), (std::vector<std::string>{"Leer", "Berg", "Wald"}));
}

TEST_F(CompletenessTest, FollowsAFigureCountedInTheSeriesView) {
    ShowWichtel();
    // The series view is opened with the number of a figure, which makes the missing figure of
    // "Berg" the one the next command counts up from 0 to 1.
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Serie, m_bergFigur));
    QCoreApplication::processEvents();
    Run(command::FigurePlusOne);
    EXPECT_TRUE(DlgItem<CMarkupTextControl>(m_frame.ActiveView(), 1026)
                    ->WindowText()
                    .ends_with("<br>Vollst\xE4ndigkeit:<tab95>1 von 1 (100 %)"));

    Run(32775);
    ASSERT_EQ(View()->CurrentCategory(), m_wichtel);
    EXPECT_TRUE(Panel().ends_with("<br>Vollst\xE4ndigkeit: 3 von 4 (75 %)")) << Panel();
    // Looked up by number, because the row of "Berg" depends on the sorting. One more figure owned
    // turns 0 of 1 into 1 of 1 here and 2 of 4 into 3 of 4 in the panel above.
    EXPECT_EQ(List().GetItemText(List().FindItemByData(m_berg), 5), "1 von 1 (100 %)");
}

// The panel and every column show their texts whole at 1024 × 768; with VITRINO_SCREENSHOTS set, the
// overview is saved there.
TEST_F(CompletenessTest, NothingIsCutAtTheScreensRatio) {
    ShowWichtel();
    // Checked first, because the widths below mean little if the run does not use the scale it was
    // started for.
    ASSERT_EQ(View()->devicePixelRatio(), ScaleFactorOfThisRun());
    // The layout has to be finished before scroll ranges and column widths are measured.
    ShowAndSettle(m_frame);
    EXPECT_EQ(DlgItem<CMarkupTextControl>(View(), 1025)->ScrollMaximum(), 0) << "the panel scrolls";
    const QTreeView& report = Report();
    EXPECT_EQ(report.horizontalScrollBar()->maximum(), 0);
    for (int column = 0; column < List().GetColumnCount(); ++column)
        for (int row = 0; row < List().GetItemCount(); ++row) {
            const QString text = ToQString(List().GetItemText(row, column));
            // Column 0 shows an image beside the text, so its width is added there. The other
            // columns need room for their text alone.
            const int image = column == 0 ? report.iconSize().width() : 0;
            EXPECT_LE(report.fontMetrics().horizontalAdvance(text) + image, report.columnWidth(column))
                << text.toStdString();
        }
    SaveScreenshotIfAsked(m_frame, QStringLiteral("uebersicht-vollstaendigkeit"));
}

} // namespace
} // namespace vitrino::test
