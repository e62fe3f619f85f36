/*
 * Checks that undo and redo bring the data file back byte for byte and that the views follow. The
 * fixture builds a small collection and remembers its bytes; the tests then run menu commands,
 * with scripted answers for the object editor and the message boxes, and step through the shared
 * History(). A test that starts over within one run has to clear the history, write the bytes
 * back, reset the store and open a view, in that order, or old steps and cached data would meet a
 * different file.
 */
#include "controls/CMarkupTextControl.h"
#include "interchange/Datensicherung.h"
#include "model/ChangeHistory.h"
#include "res/CommandIds.h"
#include "support/GuiTestHelpers.h"
#include "support/ScriptedObjectEditor.h"
#include "support/ViewFixture.h"
#include "views/CHauptmenueView.h"
#include "views/CObjektListe.h"
#include "views/CSerieView.h"

#include <QMenu>

#include <cstring>
#include <fstream>
#include <random>

namespace vitrino::test {
namespace {

using FileBytes = std::vector<unsigned char>;

// A record starts at its Dnr times this size. The type is 64 bits wide, so file positions are
// computed in 64 bits too.
constexpr std::int64_t kSlot = VitrinoObject::kRecordSize;

// Two categories; in the first the series "Waldwichtel" with three series figures and a variant, and
// the empty series "Bergwichtel"; a deleted figure whose free slot the first new object takes (its old
// bytes must come back when that is taken back). The history starts empty.
class UndoTest : public ViewTest {
protected:
    UndoTest() {
        History().Clear();
        m_category = AddObject(TypKategorie, "Wichtel").Nummer;
        m_otherCategory = AddObject(TypKategorie, "Tiere").Nummer;
        m_series = AddObject(TypSerie, "Waldwichtel", m_category).Nummer;
        m_otherSeries = AddObject(TypSerie, "Bergwichtel", m_category).Nummer;
        m_moos = AddNamed("Moos", 0, 150).Nummer;
        AddNamed("Pilz", 1, 200);
        AddNamed("Zapfen", 2, 250);
        // With serienFigur 0 this is the variant, which the series view lists apart from the
        // series figures.
        AddNamed("Pilz mit Hut", 1, 300, 0);
        VitrinoObject gone = AddNamed("Verloren", 3, 99);
        EXPECT_TRUE(gone.Delete(-1));
        // Read after the deletion, so the remembered bytes include the free slot with what the
        // deleted record left in it.
        m_start = ReadAllBytes(m_dataFile);
    }
    // The history is shared by the whole test program, and steps left in it would refer to this
    // test's data file.
    ~UndoTest() override { History().Clear(); }

    // Saves the figure a second time once it has its name, so the returned object matches the
    // record in the file.
    VitrinoObject AddNamed(const char* name, std::int32_t anzahl, std::int32_t wert, int serienFigur = 1) {
        VitrinoObject figure = AddFigure(m_series, anzahl, wert, serienFigur);
        figure.SetName(name);
        EXPECT_TRUE(figure.Save());
        return figure;
    }

    // Pending events are handled before returning, so the caller finds the view filled. The result
    // is null when the active view is not a series view.
    CSerieView* InSeries(std::int32_t series) {
        EXPECT_TRUE(m_frame.SetView(ViewNumber::Serie, series));
        QCoreApplication::processEvents();
        return qobject_cast<CSerieView*>(m_frame.ActiveView());
    }
    CHauptmenueView* InOverview() {
        EXPECT_TRUE(m_frame.SetView(ViewNumber::Hauptmenue, -1));
        QCoreApplication::processEvents();
        return qobject_cast<CHauptmenueView*>(m_frame.ActiveView());
    }
    // Looks in the view that is active now, so a reference taken before a view change must not be
    // used after it. The same number can mean different lists: 1001 has the figures in the series
    // view and the series in the overview.
    CObjektListe& List(int id) const { return *DlgItem<CObjektListe>(m_frame.ActiveView(), id); }
    static std::vector<std::int32_t> Items(const CObjektListe& list) {
        std::vector<std::int32_t> items;
        for (int row = 0; row < list.GetItemCount(); ++row)
            items.push_back(list.GetItemData(row));
        return items;
    }
    static std::vector<std::string> Labels(const CObjektListe& list) {
        std::vector<std::string> labels;
        for (int row = 0; row < list.GetItemCount(); ++row)
            labels.push_back(list.GetItemText(row, 0));
        return labels;
    }

    // The menu item as the frame shows it once it asked the route.
    QAction* UpdatedMenuAction(int commandId) {
        m_frame.UpdateCommandStates();
        return MenuAction(commandId);
    }
    // Goes through the menu command like a user. The loop also ends when a step is refused,
    // because a refused undo empties the history.
    void UndoAll() {
        while (History().CanUndo())
            Run(command::Undo);
    }
    void RedoAll() {
        while (History().CanRedo())
            Run(command::Redo);
    }
    // Each step taken back or done again in turn, the series view then showing what it shows when it
    // is filled anew.
    void StepAll(int command, bool (ChangeHistory::*more)() const) {
        // The member pointer picks the direction: CanUndo together with Undo, or CanRedo together
        // with Redo.
        while ((History().*more)()) {
            Run(command);
            auto* view = qobject_cast<CSerieView*>(m_frame.ActiveView());
            // A step can lead to the overview, for instance when the series on show was itself
            // taken back. There is nothing to compare then, but the remaining steps still have to
            // run.
            if (!view)
                continue;
            // Gathers what the view shows: the figures, the extras marked as such, and the text of
            // one field. The rows are sorted, so their order does not count, only what they say
            // and which list they are in. The text is added after sorting and stays last.
            const auto shown = [&] {
                std::vector<std::string> rows = Labels(List(1001));
                for (const std::string& extra : Labels(List(1023)))
                    rows.push_back("extra " + extra);
                std::ranges::sort(rows);
                rows.push_back(DlgItem<CMarkupTextControl>(view, 1026)->WindowText());
                return rows;
            };
            // Taken before the refill: the view as the step itself updated it, compared with the
            // view built from the data again.
            const std::vector<std::string> updated = shown();
            view->ShowObject(view->CurrentSeries());
            EXPECT_EQ(updated, shown());
        }
    }

    // Writes bytes into the data file at position as another program would, past the store.
    void WriteAsOtherProgram(std::int64_t position, const FileBytes& bytes) const {
        // Opening for reading and writing keeps the existing contents, where writing alone would
        // empty the file. A position at the end of the file appends. The stream closes on return,
        // so the bytes are written before the next command reads them.
        std::fstream file(m_dataFile, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(position);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // One thing a collector does by hand through the views, chosen by random: counting, editing,
    // moving, creating and deleting figures, editing the series, creating and editing categories and
    // series, moving a series to the other category.
    void ActAtRandom(std::mt19937& random) {
        // Gives 0 to count - 1. The standard leaves the algorithm of the distribution open, so a
        // seed repeats the same actions only with the same standard library.
        const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
        // The counter goes on across all seeds, so no two actions share a name.
        const std::string name = "Neu " + std::to_string(++m_named);
        // 10 to 12 act in the overview, 2 to 7 on a selected figure, and 0, 1, 8 and 9 on the
        // series as a whole.
        const int what = pick(13);
        // Opens the first category, so the actions below start from a known place whatever the
        // last one left on the screen.
        if (what >= 10) {
            InOverview();
            Select(List(1004), m_category);
            Run(command::IconShow);
        }
        switch (what) {
        // Makes two steps in the history, the creation and the edit of the same record.
        case 10: // a new category, edited at once
            m_editor.ConfirmNext([&](VitrinoObject& category) { category.SetName(name); });
            Run(command::NewCategory);
            m_editor.ConfirmNext([](VitrinoObject& category) { category.SetText("Notiz"); });
            Run(command::EditCategory);
            return;
        case 11: // a new series, which opens
            m_editor.ConfirmNext([&](VitrinoObject& series) { series.SetName(name); });
            Run(command::NewSeries);
            return;
        case 12: { // the other series moved between the two categories
            // Loaded from the data, because earlier actions may have moved the series already.
            VitrinoObject series;
            ASSERT_TRUE(series.LoadByNummer(m_otherSeries));
            const std::int32_t to = series.Parent == m_category ? m_otherCategory : m_category;
            // The series can only be selected in the category that holds it, so the other category
            // is opened when it is there.
            if (series.Parent != m_category) {
                Select(List(1004), m_otherCategory);
                Run(command::IconShow);
            }
            Select(List(1001), m_otherSeries);
            m_editor.ConfirmNext([&](VitrinoObject& moved) { moved.Parent = to; });
            Run(command::EditSeries);
            return;
        }
        default:
            break;
        }
        // One time in four the other series, which starts empty and gets figures only through
        // these actions.
        InSeries(pick(4) == 0 ? m_otherSeries : m_series);
        const std::vector<std::int32_t> figures = Items(List(1001));
        const std::vector<std::int32_t> extras = Items(List(1023));
        const bool onAFigure = what >= 2 && what <= 7;
        if (onAFigure) {
            // Nothing to select, so this action makes no step. That is one reason why fewer steps
            // than actions can result.
            if (figures.empty() && extras.empty())
                return;
            // The extras are used when there are no figures, and otherwise one time in three if
            // there are extras at all.
            const bool fromExtras = figures.empty() || (!extras.empty() && pick(3) == 0);
            const std::vector<std::int32_t>& items = fromExtras ? extras : figures;
            Select(List(fromExtras ? 1023 : 1001), items[static_cast<std::size_t>(pick(int(items.size())))]);
        }
        switch (what) {
        case 0:
            Run(pick(2) ? command::AllFiguresPlusOne : command::AllFiguresMinusOne);
            break;
        case 1: {
            const int serienFigur = pick(2);
            const int anzahl = pick(3);
            // ConfirmNext only queues the callback. It runs within Run() below, while the locals
            // it refers to still exist.
            m_editor.ConfirmNext([&](VitrinoObject& added) {
                added.SetName(name);
                added.SerienFigur = serienFigur;
                added.Anzahl = anzahl;
            });
            Run(command::New);
            break;
        }
        // Three of the thirteen numbers lead here, which makes counting a single figure the most
        // frequent action.
        case 2:
        case 3:
        case 4:
            Run(pick(2) ? command::FigurePlusOne : command::FigureMinusOne);
            break;
        case 5: {
            const int wert = pick(1000);
            m_editor.ConfirmNext([&](VitrinoObject& edited) {
                edited.SetName(name);
                edited.Wert = wert;
                // Turning the flag over moves the figure between the two lists of the series view.
                edited.SerienFigur = !edited.SerienFigur;
            });
            Run(command::Edit);
            break;
        }
        case 6: {
            // The target is always the series that is not on show, so the figure leaves the
            // current view.
            const std::int32_t to =
                qobject_cast<CSerieView*>(m_frame.ActiveView())->CurrentSeries() == m_series ? m_otherSeries
                                                                                             : m_series;
            m_editor.ConfirmNext([&](VitrinoObject& moved) { moved.Parent = to; });
            Run(command::Edit);
            break;
        }
        case 7:
            // The command asks before it deletes, so the answer has to be queued first. The
            // question stays in the recorded messages, where the test looks at it.
            m_messages.AnswerNext(IDOK);
            Run(command::Delete);
            break;
        // Reached by 8 and 9, which edit the series itself and give it a year from 1990 to 2019.
        default: {
            const int jahr = 1990 + pick(30);
            m_editor.ConfirmNext([&](VitrinoObject& edited) { edited.Jahr = jahr; });
            Run(command::EditSeries);
            break;
        }
        }
    }

    ScriptedObjectEditor m_editor;
    std::int32_t m_category = 0;
    std::int32_t m_otherCategory = 0;
    std::int32_t m_series = 0;
    std::int32_t m_otherSeries = 0;
    std::int32_t m_moos = 0;
    int m_named = 0;
    // The bytes of the data file at the end of the constructor: the state that undoing everything
    // must reach, and the one a test writes back to start over.
    FileBytes m_start;
};

TEST_F(UndoTest, EveryStepTakenBackGivesTheFileAndTablesOfTheStartAndRedoneThoseOfTheEnd) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The history goes first, as its steps belong to the bytes about to be replaced. The reset
        // follows the write, so that the store does not go on with what it knew of the old file.
        History().Clear();
        WriteAllBytes(m_dataFile, m_start);
        g_objektDatei.Reset();
        OpenView(ViewNumber::Serie, m_series); // the views read the file anew
        std::mt19937 random(seed);
        for (int action = 0; action < 40; ++action)
            ActAtRandom(random);
        // Each queued answer was used, so no editor callback is left over to hit a later command.
        ASSERT_TRUE(m_editor.Done());
        const FileBytes end = ReadAllBytes(m_dataFile);
        ASSERT_NE(end, m_start);
        // Of 40 actions some make no step, but with too few steps the comparisons below would
        // prove little.
        EXPECT_GT(History().UndoCount(), 20u);

        StepAll(command::Undo, &ChangeHistory::CanUndo);
        EXPECT_EQ(ReadAllBytes(m_dataFile), m_start);
        ExpectTablesAsRebuilt();
        StepAll(command::Redo, &ChangeHistory::CanRedo);
        EXPECT_EQ(ReadAllBytes(m_dataFile), end);
        ExpectTablesAsRebuilt();
        // A second way back tests that redoing left the steps fit to be undone again.
        UndoAll();
        EXPECT_EQ(ReadAllBytes(m_dataFile), m_start);
        ExpectTablesAsRebuilt();
        // The delete questions are the only messages allowed, so any refused undo or redo shows up
        // here with its text.
        for (const std::string& text : m_messages.Utf8Texts())
            EXPECT_TRUE(text.starts_with("Wollen Sie wirklich die Figur "))
                << "only the deletes asked: " << text;
        m_messages.Clear();
    }
}

TEST_F(UndoTest, TheMenusOfferTheStepWithItsNameAndTheViewShowsTheDataAfterwards) {
    // Opened with the number of a figure, the view shows its series with that figure selected, and
    // the single counts below act on it.
    OpenView(ViewNumber::Serie, m_moos);
    EXPECT_FALSE(UpdatedMenuAction(command::Undo)->isEnabled());
    EXPECT_FALSE(UpdatedMenuAction(command::Redo)->isEnabled());
    EXPECT_EQ(MenuAction(command::Undo)->statusTip().toStdString(), "Den letzten Schritt rückgängig machen");
    EXPECT_EQ(MenuAction(command::Undo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(MenuAction(command::Redo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));

    Run(command::FigurePlusOne);
    Run(command::AllFiguresPlusOne);
    // "Moos" goes from 0 to 1 and then to 2, while "Pilz" (1) and "Zapfen" (2) are raised only by
    // the second command. The variant is not in this list.
    EXPECT_EQ(Labels(List(1001)), (std::vector<std::string>{"Moos (2)", "Pilz (2)", "Zapfen (3)"}));
    EXPECT_TRUE(UpdatedMenuAction(command::Undo)->isEnabled());
    EXPECT_EQ(MenuAction(command::Undo)->statusTip().toStdString(), "Rückgängig: Alle Figuren +1");

    Run(command::Undo);
    // Only the last step is gone: "Moos" keeps the 1 from its own count.
    EXPECT_EQ(Labels(List(1001)), (std::vector<std::string>{"Moos (1)", "Pilz (1)", "Zapfen (2)"}));
    EXPECT_EQ(qobject_cast<CSerieView*>(m_frame.ActiveView())->CurrentFigure(), m_moos) << "still selected";
    EXPECT_NE(DlgItem<CMarkupTextControl>(m_frame.ActiveView(), 1027)->WindowText().find("Anzahl: 1"),
              std::string::npos);
    // The menu now names the step before the one taken back, and redo names the one just undone.
    EXPECT_EQ(UpdatedMenuAction(command::Undo)->statusTip().toStdString(), "Rückgängig: Figur +1");
    EXPECT_TRUE(MenuAction(command::Redo)->isEnabled());
    EXPECT_EQ(MenuAction(command::Redo)->statusTip().toStdString(), "Wiederholen: Alle Figuren +1");
    ExpectTablesAsRebuilt();

    // A new step after an undo: the undone one cannot be done again.
    Run(command::FigureMinusOne);
    EXPECT_FALSE(History().CanRedo());
    EXPECT_FALSE(UpdatedMenuAction(command::Redo)->isEnabled());
    EXPECT_EQ(MenuAction(command::Redo)->statusTip().toStdString(),
              "Den zuletzt rückgängig gemachten Schritt wiederholen");

    // Taking back the new series the view shows leads back to the overview.
    InOverview();
    Select(List(1004), m_category);
    Run(command::IconShow);
    m_editor.ConfirmNext([](VitrinoObject& series) { series.SetName("Moorwichtel"); });
    Run(command::NewSeries);
    ASSERT_EQ(m_frame.CurrentViewNumber(), ViewNumber::Serie);
    // The series is created in the category that was open, and undoing it removes the record the
    // view is showing.
    Run(command::Undo);
    EXPECT_EQ(m_frame.CurrentViewNumber(), ViewNumber::Hauptmenue);
    auto* overview = qobject_cast<CHauptmenueView*>(m_frame.ActiveView());
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->CurrentCategory(), m_category);
    // The new series is gone, and the two others are listed again in their old order.
    EXPECT_EQ(Items(List(1001)), (std::vector<std::int32_t>{m_series, m_otherSeries}));

    // And a category taken back shows all categories.
    m_editor.ConfirmNext([](VitrinoObject& category) { category.SetName("Zwerge"); });
    Run(command::NewCategory);
    // The new category is the one on show, so undoing it takes away what the overview displays.
    ASSERT_GT(overview->CurrentCategory(), m_otherCategory);
    Run(command::Undo);
    EXPECT_EQ(overview->CurrentCategory(), CHauptmenueView::kAllCategories);
    EXPECT_EQ(Items(List(1004)), (std::vector<std::int32_t>{m_category, m_otherCategory}));
    ExpectTablesAsRebuilt();
}

TEST_F(UndoTest, TheHundredLastStepsAreKept) {
    OpenView(ViewNumber::Serie, m_moos);
    // One step more than the history keeps. The count rises from 0 to 101, and undoing the 100
    // kept steps leaves 1.
    for (int step = 0; step < 101; ++step)
        Run(command::FigurePlusOne);
    EXPECT_EQ(History().UndoCount(), ChangeHistory::kMaxSteps);
    UndoAll();
    VitrinoObject moos;
    ASSERT_TRUE(moos.LoadByNummer(m_moos));
    EXPECT_EQ(moos.Anzahl, 1) << "the first step dropped off";
}

TEST_F(UndoTest, AnotherProgramsChangeIsNeverOverwritten) {
    // What another program does between the step and its undo: (name, change).
    struct OtherChange {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<OtherChange> changes = {
        {"counts the figure",
         [this] {
             VitrinoObject figure;
             ASSERT_TRUE(figure.LoadByNummer(m_moos));
             // Overwrites the two bytes of the count inside the figure's record and leaves the
             // rest of the record as it was.
             WriteAsOtherProgram(figure.Dnr * kSlot + 70, {7, 0}); // "Anzahl"
         }},
        {"appends behind the new figure",
         [this] {
             // Adds one zeroed record at the end, so the figure appended by the test is no longer
             // the last record in the file.
             WriteAsOtherProgram(static_cast<std::int64_t>(std::filesystem::file_size(m_dataFile)),
                                 FileBytes(kSlot, 0));
         }},
    };
    for (const OtherChange& other : changes) {
        SCOPED_TRACE(other.name);
        History().Clear();
        WriteAllBytes(m_dataFile, m_start);
        g_objektDatei.Reset();
        OpenView(ViewNumber::Serie, m_moos);
        m_editor.ConfirmNext([](VitrinoObject& figure) { figure.SetName("Eichel"); });
        Run(command::New); // takes the free slot
        m_editor.ConfirmNext([](VitrinoObject& figure) { figure.SetName("Buche"); });
        Run(command::New); // appended
        Run(command::FigurePlusOne);
        // Two new figures and one count, which the undo commands below meet in reverse order.
        ASSERT_EQ(History().UndoCount(), 3u);
        other.change();
        // Taken after the foreign change, so it describes the file that has to survive the refused
        // undo.
        const FileBytes changed = ReadAllBytes(m_dataFile);

        Run(command::Undo);
        if (std::string(other.name) == "appends behind the new figure")
            Run(command::Undo); // the count alone can be taken back; the append cannot
        // Only the size is compared, because in the second case undoing the count has rightly
        // changed bytes within the file.
        EXPECT_EQ(ReadAllBytes(m_dataFile).size(), changed.size());
        ASSERT_FALSE(m_messages.Texts().empty());
        EXPECT_TRUE(m_messages.Utf8Texts().back().ends_with(
            "kann nicht rückgängig gemacht werden: Ein anderes Programm hat diese Daten inzwischen "
            "geändert. Damit seine Änderung erhalten bleibt, wurde nichts verändert. Die bisherigen "
            "Schritte können nicht mehr rückgängig gemacht werden."))
            << m_messages.Utf8Texts().back();
        EXPECT_EQ(m_messages.Styles().back().icon, MessageIcon::Warning);
        // A refusal drops all steps in both directions, not only the one that failed.
        EXPECT_FALSE(History().CanUndo());
        EXPECT_FALSE(History().CanRedo());
        m_messages.Clear();
    }
}

TEST_F(UndoTest, TheSafetyCopyEntryIsEnabledOnlyWithOneAndTakesTheRestoreBack) {
    OpenView(ViewNumber::Hauptmenue);
    // No restore has been made yet, so there is no safety copy to go back to.
    EXPECT_FALSE(UpdatedMenuAction(command::UndoRestore)->isEnabled());

    const TempDir backup;
    // The backup is made before the third category exists, which is how the two states can be told
    // apart below.
    ASSERT_EQ(DatenSichern(backup.Path().string()), 1);
    Run(command::NewCategory); // cancelled: no step
    m_editor.ConfirmNext([](VitrinoObject& category) { category.SetName("Nach der Sicherung"); });
    Run(command::NewCategory);
    // The state with the third category, which undoing the restore has to bring back byte for
    // byte.
    const FileBytes beforeRestore = ReadAllBytes(m_dataFile);
    ASSERT_EQ(DatenWiederherstellen(backup.Path().string()), 1);
    EXPECT_FALSE(History().CanUndo()) << "the restore replaced the file its steps were made in";
    auto* overview = qobject_cast<CHauptmenueView*>(m_frame.ActiveView());
    // The restore is called directly and not through a menu command, so the test reloads the
    // overview itself.
    overview->ReloadAll();
    ASSERT_EQ(Items(List(1004)).size(), 2u);

    QAction* entry = UpdatedMenuAction(command::UndoRestore);
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->text().toStdString(), "Letzte Wiederherstellung/Übernahme &rückgängig machen…");
    // The entry asks before it replaces the data, so the answer is queued before the trigger.
    m_messages.AnswerNext(IDOK);
    entry->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadAllBytes(m_dataFile), beforeRestore);
    EXPECT_TRUE(m_messages.Utf8Texts().back().starts_with("Die Daten wurden auf den Stand vom "));
    EXPECT_EQ(Items(List(1004)).size(), 3u) << "the overview shows the data put back";
    ExpectTablesAsRebuilt();
}

TEST_F(UndoTest, TheMenusWithTheNewEntriesAtTheScreensRatio) {
    OpenView(ViewNumber::Hauptmenue);
    ASSERT_EQ(m_frame.devicePixelRatio(), ScaleFactorOfThisRun());
    // A file at the place of the safety copy is enough to enable the entry, so no restore has to
    // be run for the pictures.
    WriteAllBytes(m_directory.File("daten/vitrino-sicherheitskopie.dat"), m_start);
    EXPECT_TRUE(UpdatedMenuAction(command::UndoRestore)->isEnabled());
    // Pairs each view with the positions of its menus in the menu bar: the first two for the
    // overview, only the second for the series view.
    for (const auto& [view, popups] : {std::pair{ViewNumber::Hauptmenue, std::vector<int>{0, 1}},
                                       std::pair{ViewNumber::Serie, std::vector<int>{1}}}) {
        if (view == ViewNumber::Serie) {
            InSeries(m_series);
            // Makes a step, so that the menu shows undo enabled in this picture.
            Run(command::AllFiguresPlusOne);
        }
        for (const int popup : popups) {
            QMenu* menu = m_frame.menuBar()->actions().at(popup)->menu();
            ASSERT_NE(menu, nullptr);
            // popup() returns at once, while exec() would wait until the menu closes and no
            // picture could be taken.
            menu->popup(m_frame.mapToGlobal(QPoint(10, 10)));
            ShowAndSettle(*menu);
            const std::string title = menu->title().toStdString();
            EXPECT_EQ(title, popup == 1 ? "&Bearbeiten" : "&Programm");
            SaveScreenshotIfAsked(*menu,
                                  QStringLiteral("undo-menu-%1-%2").arg(static_cast<int>(view)).arg(popup));
            menu->hide();
        }
    }
    EXPECT_TRUE(UpdatedMenuAction(command::Undo)->isEnabled());
    EXPECT_TRUE(MenuAction(command::Undo)->isVisible());
}

} // namespace
} // namespace vitrino::test
