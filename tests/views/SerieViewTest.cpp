/*
 * Runs the view of one series in a real main frame and checks its two lists, caption and text
 * panels against the stored objects. The fixture stores a series with known counts and values,
 * from which the expected sums are worked out by hand. Tests open the view, select a figure and
 * send a command. They then compare what is shown with the data file, and after changes also the
 * tallies with freshly rebuilt ones. Commands that open the object editor take their input from
 * m_editor, so an answer must be queued before such a command is run.
 */
#include "views/CSerieView.h"

#include "controls/CCaptionBar.h"
#include "controls/CMarkupTextControl.h"
#include "controls/CViewToolBar.h"
#include "model/RebuildTables.h"
#include "res/CommandIds.h"
#include "support/GuiTestHelpers.h"
#include "support/OtherProcessLock.h"
#include "support/ScriptedObjectEditor.h"
#include "support/ViewFixture.h"
#include "views/CMainChildFrame.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>

namespace vitrino::test {
namespace {

// One series "Waldwichtel" (2003, number 4) in category "Wichtel": three series figures counted 0, 1
// and 2, a variant with an accessory and a leaflet; a second series "Bergwichtel" to move figures to.
class SerieViewTest : public ViewTest {
protected:
    // Parents are stored before their children, because a child needs the parent's number. The
    // values are in cents. Moos, Pilz and Zapfen are series figures; the variant and the leaflet
    // are not and so land in the extras. The variant shares the name "Pilz", which is why tests
    // find rows by object number.
    SerieViewTest() {
        m_category = AddObject(TypKategorie, "Wichtel").Nummer;
        VitrinoObject series;
        series.Typ = TypSerie;
        series.SetName("Waldwichtel");
        series.Parent = m_category;
        series.Jahr = 2003;
        series.Anzahl = 4;
        EXPECT_TRUE(series.Add());
        m_series = series.Nummer;
        m_otherSeries = AddObject(TypSerie, "Bergwichtel", m_category).Nummer;
        m_moos = AddItem("Moos", 0, 150);
        m_pilz = AddItem("Pilz", 1, 200);
        m_zapfen = AddItem("Zapfen", 2, 250);
        m_variante = AddItem("Pilz", 1, 300, 0, TypVariante, "mit Hut");
        m_zettel = AddItem("Beipackzettel", 0, 10, 0, TypBeipackzettel);
    }

    // AddFigure has already stored the item and given it a number; name and accessory are set
    // afterwards, hence the second Save.
    std::int32_t AddItem(const char* name, std::int32_t anzahl, std::int32_t wert, int serienFigur = 1,
                         int typ = TypFigur, const char* zubehoer = "") {
        VitrinoObject item = AddFigure(m_series, anzahl, wert, serienFigur, typ);
        item.SetName(name);
        item.SetZubehoer(zubehoer);
        EXPECT_TRUE(item.Save());
        return item.Nummer;
    }

    // ASSERT_NE leaves only this function and not the calling test, which goes on with a failure
    // recorded.
    void Open(std::int32_t nummer) {
        OpenView(ViewNumber::Serie, nummer);
        ASSERT_NE(View(), nullptr);
    }
    // Null when the active view is of another kind. The accessors below ask anew on every call, so
    // they keep working after the frame has switched its view.
    CSerieView* View() const { return qobject_cast<CSerieView*>(m_frame.ActiveView()); }
    CObjektListe& Figures() const { return *DlgItem<CObjektListe>(View(), 1001); }
    CObjektListe& Extras() const { return *DlgItem<CObjektListe>(View(), 1023); }
    std::string Caption(int id) const { return DlgItem<CCaptionBar>(View(), id)->WindowText(); }
    std::string Text(int id) const { return DlgItem<CMarkupTextControl>(View(), id)->WindowText(); }

    // Returns the rows in the order shown, so comparing labels checks the sorting too.
    static std::vector<std::string> Labels(const CObjektListe& list) {
        std::vector<std::string> labels;
        for (int row = 0; row < list.GetItemCount(); ++row)
            labels.push_back(list.GetItemText(row, 0));
        return labels;
    }
    // Loads the object anew from the data file, so it tells what was stored and not what the view
    // displays.
    static std::int32_t StoredCount(std::int32_t nummer) {
        VitrinoObject object;
        EXPECT_TRUE(object.LoadByNummer(nummer));
        return object.Anzahl;
    }
    // The order is fixed: Moos, Pilz, Zapfen, variant, leaflet. The expected lists in the tests
    // depend on it.
    std::vector<std::int32_t> StoredCounts() const {
        return {StoredCount(m_moos), StoredCount(m_pilz), StoredCount(m_zapfen), StoredCount(m_variante),
                StoredCount(m_zettel)};
    }
    // The series panel: items in both lists, catalogue value, and the collector's count, different figures,
    // missing figures, extras count, value and completeness.
    static std::string SeriesPanel(int figures, int extras, const char* catalogue, int mine, int owned,
                                   int missing, int extrasCount, const char* value, const char* complete) {
        // Year 2003 and number 4 are fixed here, so this fits only the fixture's series before it
        // is edited. The text is Cp1252, as the control holds it: \xF6 is "ö" and \xE4 is "ä".
        return std::string("Erscheinungsjahr:<tab95>2003 (Serie-Nr.4)<br>Katalogwert:<tab95>") + catalogue +
               "<br>Anzahl Figuren:<tab95>" + std::to_string(figures) + "<br>Anzahl Zubeh\xF6r:<tab95>" +
               std::to_string(extras) + "<br><br>Meine Anzahl:<tab95>" + std::to_string(mine) + "  (" +
               std::to_string(owned) + " versch.)<br>Fehlende:<tab95><red>" + std::to_string(missing) +
               "</red><br>Zub.+Varianten:<tab95>" + std::to_string(extrasCount) +
               "<br>Mein Gesamtwert:<tab95>" + value + "<br>Vollst\xE4ndigkeit:<tab95>" + complete;
    }

    // Stands in for the object editor: ConfirmNext changes the object and confirms, CancelNext
    // gives up, and Opened() keeps the objects as they were when the editor opened.
    ScriptedObjectEditor m_editor;
    std::int32_t m_category = 0, m_series = 0, m_otherSeries = 0;
    std::int32_t m_moos = 0, m_pilz = 0, m_zapfen = 0, m_variante = 0, m_zettel = 0;
};

TEST_F(SerieViewTest, ShowsTheSeriesItsFiguresAndItsExtras) {
    Open(m_series);
    EXPECT_EQ(View()->CurrentSeries(), m_series);
    EXPECT_EQ(Labels(Figures()), (std::vector<std::string>{"Moos (0)", "Pilz (1)", "Zapfen (2)"}));
    // Extras are labelled with their accessory text instead of a count. They come sorted by name
    // on opening: the leaflet was stored after the variant but stands first.
    EXPECT_EQ(Labels(Extras()), (std::vector<std::string>{"Beipackzettel", "Pilz (mit Hut)"}));
    EXPECT_EQ(Caption(1022), "Waldwichtel\nSerie Nr.4 aus dem Jahr 2003");
    EXPECT_EQ(Text(1025), "<h1>Waldwichtel</h1>");
    // The catalogue value counts each series figure once: 1.50 + 2.00 + 2.50 = 6.00. The
    // collector's value multiplies by the counts and includes the extras: 1 × 2.00 + 2 × 2.50 + 1
    // × 3.00 = 10.00. Owned are 2 of 3, and 66.67 % is cut to 66.
    EXPECT_EQ(Text(1026), SeriesPanel(3, 2, "6.00 EUR", 3, 2, 1, 1, "10.00 EUR", "2 von 3 (66 %)"));
    EXPECT_EQ(Text(1027), "");
    // 0 means that no figure is selected. The commands for one figure are then disabled, while
    // those for the whole series need no selection.
    EXPECT_EQ(View()->CurrentFigure(), 0);
    EXPECT_FALSE(Enabled(command::FigurePlusOne));
    EXPECT_FALSE(Enabled(command::FigureMinusOne));
    EXPECT_TRUE(Enabled(command::AllFiguresPlusOne));
}

TEST_F(SerieViewTest, TheFigurePanelShowsTheSelectionOfEitherList) {
    Open(m_series);
    Select(Figures(), m_pilz);
    EXPECT_EQ(View()->CurrentFigure(), m_pilz);
    EXPECT_EQ(Text(1027), "<strong>Pilz</strong><br>Katalogwert: 2.00 EUR<br>Anzahl: 1<br><red></red>");
    EXPECT_TRUE(Enabled(command::FigurePlusOne));

    // Only the name is bold; the accessory text follows in parentheses.
    Select(Extras(), m_variante);
    EXPECT_EQ(Text(1027), "<strong>Pilz </strong>(mit Hut)</strong><br>Katalogwert: 3.00 EUR<br>Anzahl: 1<br>"
                          "<red></red>");

    // A click on the empty part of the list takes the selection away, and the panel empties.
    QAbstractItemView* extras = ShownItemView(Extras());
    // The point is 5 pixels from the left and the bottom edge of the viewport, clear of the two
    // extras at the top.
    QTest::mouseClick(extras->viewport(), Qt::LeftButton, {}, QPoint(5, extras->viewport()->height() - 5));
    EXPECT_EQ(View()->CurrentFigure(), 0);
    EXPECT_EQ(Text(1027), "");
}

// The view is asked for by the number of a variant, not of a series: it opens the variant's parent
// and selects the variant in the list that holds it.
TEST_F(SerieViewTest, OpenedForAVariantSelectsItInTheExtras) {
    Open(m_variante);
    EXPECT_EQ(View()->CurrentSeries(), m_series);
    // Starting at -1 makes the search begin with the first row.
    int position = -1;
    const int row = Extras().GetNextSelected(position);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Extras().GetItemData(row), m_variante);
    EXPECT_EQ(View()->CurrentFigure(), m_variante);

    // Asked again for a series figure, the same view shows it selected.
    CSerieView* view = View();
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Serie, m_zapfen));
    // The frame keeps the view object and only changes its selection; a new view would have
    // another address.
    EXPECT_EQ(View(), view);
    EXPECT_EQ(View()->CurrentFigure(), m_zapfen);
}

TEST_F(SerieViewTest, CountsOneFigureUpAndDownNeverBelowZero) {
    Open(m_series);
    Select(Figures(), m_moos);
    // Focus is placed in the list before the first command, so the check in the loop shows that
    // counting does not take it away.
    Figures().setFocus();
    struct Step {
        int command;
        const char* label;
        int mine, owned, missing;
        const char* value;
        const char* complete;
    };
    // The columns follow from the fixture: each Moos adds 1.50 to 10.00, and the first one
    // completes the series. The second changes only number and value, not the different figures.
    // The last step repeats "minus" at 0 and must change nothing.
    const Step steps[] = {
        {command::FigurePlusOne, "Moos (1)", 4, 3, 0, "11.50 EUR", "3 von 3 (100 %)"},
        {command::FigurePlusOne, "Moos (2)", 5, 3, 0, "13.00 EUR", "3 von 3 (100 %)"},
        {command::FigureMinusOne, "Moos (1)", 4, 3, 0, "11.50 EUR", "3 von 3 (100 %)"},
        {command::FigureMinusOne, "Moos (0)", 3, 2, 1, "10.00 EUR", "2 von 3 (66 %)"},
        {command::FigureMinusOne, "Moos (0)", 3, 2, 1, "10.00 EUR", "2 von 3 (66 %)"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        Run(step.command);
        EXPECT_EQ(Figures().GetItemText(Figures().FindItemByData(m_moos), 0), step.label);
        EXPECT_EQ(Text(1026), SeriesPanel(3, 2, "6.00 EUR", step.mine, step.owned, step.missing, 1,
                                          step.value, step.complete));
        // Pilz and Zapfen together always contribute 3 to the collector's number, so mine - 3 is
        // the count of Moos: 4 gives 1, 3 gives 0.
        EXPECT_EQ(Text(1027), "<strong>Moos</strong><br>Katalogwert: 1.50 EUR<br>Anzahl: " +
                                  std::to_string(step.mine - 3) + "<br><red></red>");
        EXPECT_EQ(StoredCount(m_moos), step.mine - 3);
        // The collector keeps sorting the pile: the figure stays selected and the list keeps focus.
        EXPECT_TRUE(Figures().IsSelected(Figures().FindItemByData(m_moos)));
        // The focus may lie on the list itself or on the item view inside it; both count as
        // keeping it.
        EXPECT_TRUE(Figures().isAncestorOf(QApplication::focusWidget()) || Figures().hasFocus());
        // Counting adjusts the tallies step by step; comparing them with a rebuild after each step
        // shows the first one that goes wrong.
        ExpectTablesAsRebuilt();
    }
}

// Moos is already at 0 and stays there, so one "minus" followed by two "plus" gives 0, 0, 2 for
// it, not 0, -1, 1. The variant keeps its 1 and the leaflet its 0 throughout.
TEST_F(SerieViewTest, CountsAllSeriesFiguresAndLeavesTheExtras) {
    Open(m_series);
    Run(command::AllFiguresMinusOne);
    EXPECT_EQ(StoredCounts(), (std::vector<std::int32_t>{0, 0, 1, 1, 0}));
    EXPECT_EQ(Labels(Figures()), (std::vector<std::string>{"Moos (0)", "Pilz (0)", "Zapfen (1)"}));
    // One Zapfen at 2.50 and the variant at 3.00 give 5.50. 1 of 3 is 33.33 %, shown as 33.
    EXPECT_EQ(Text(1026), SeriesPanel(3, 2, "6.00 EUR", 1, 1, 2, 1, "5.50 EUR", "1 von 3 (33 %)"));
    ExpectTablesAsRebuilt();

    Run(command::AllFiguresPlusOne);
    Run(command::AllFiguresPlusOne);
    EXPECT_EQ(StoredCounts(), (std::vector<std::int32_t>{2, 2, 3, 1, 0}));
    EXPECT_EQ(Labels(Figures()), (std::vector<std::string>{"Moos (2)", "Pilz (2)", "Zapfen (3)"}));
    // 2 × 1.50 + 2 × 2.00 + 3 × 2.50 = 14.50, and the variant's 3.00 makes 17.50. The collector's
    // number is 2 + 2 + 3 = 7.
    EXPECT_EQ(Text(1026), SeriesPanel(3, 2, "6.00 EUR", 7, 3, 0, 1, "17.50 EUR", "3 von 3 (100 %)"));
    ExpectTablesAsRebuilt();
}

// "Anzahl" is 16 bits in the slot: counting stops at 32767 with a message instead of storing a
// negative count that the tallies would not know of. "Alle Figuren +1" counts the other figures all
// the same: each count stands for itself, and the one at the limit is named in the message.
TEST_F(SerieViewTest, CountingStopsAtTheLimitOfTheCountField) {
    struct Case {
        const char* what;
        int command;
        std::vector<std::int32_t> before; // Moos, Pilz, Zapfen
        std::vector<std::int32_t> after;
        const char* notCounted; // the names in the message, or nullptr for none
    };
    // The limit is tested from both sides. 32766 may still go up, 32767 may not, and going down
    // from either end of the range gives no message. In the fifth case two figures are at the
    // limit: both are named, one to a line in list order, while Pilz between them still goes from
    // 1 to 2.
    const Case cases[] = {
        {"one up to the limit", command::FigurePlusOne, {32766, 1, 2}, {32767, 1, 2}, nullptr},
        {"one at the limit", command::FigurePlusOne, {32767, 1, 2}, {32767, 1, 2}, "Moos"},
        {"one down from the limit", command::FigureMinusOne, {32767, 1, 2}, {32766, 1, 2}, nullptr},
        {"one down at 0", command::FigureMinusOne, {0, 1, 2}, {0, 1, 2}, nullptr},
        {"all up, one at the limit",
         command::AllFiguresPlusOne,
         {32767, 1, 32767},
         {32767, 2, 32767},
         "Moos\nZapfen"},
        {"all down, one at the limit", command::AllFiguresMinusOne, {32767, 0, 2}, {32766, 0, 1}, nullptr},
    };
    const std::int32_t figures[] = {m_moos, m_pilz, m_zapfen};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first stores its own counts, so it does not depend on what the case before
        // left behind. This comes before Open, which has to show the new counts.
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            VitrinoObject figure;
            ASSERT_TRUE(figure.LoadByNummer(figures[i]));
            figure.Anzahl = c.before[i];
            ASSERT_TRUE(figure.Save());
        }
        Open(m_series);
        Select(Figures(), m_moos);
        // Only messages from the command itself may count below.
        m_messages.Clear();
        Run(c.command);
        // The last two numbers are the variant and the leaflet, which not even the commands for
        // the whole series may change.
        EXPECT_EQ(StoredCounts(), (std::vector<std::int32_t>{c.after[0], c.after[1], c.after[2], 1, 0}));
        EXPECT_EQ(Figures().GetItemText(Figures().FindItemByData(m_moos), 0),
                  "Moos (" + std::to_string(c.after[0]) + ")");
        if (c.notCounted)
            EXPECT_EQ(
                m_messages.Utf8Texts(),
                std::vector<std::string>{std::string("Eine Figur kann höchstens 32767-mal gezählt werden. "
                                                     "Diese Figuren wurden nicht weitergezählt:\n") +
                                         c.notCounted});
        else
            EXPECT_TRUE(m_messages.Texts().empty());
        ExpectTablesAsRebuilt();
    }
}

// The second series has no figures at all, so there is nothing that the commands for the whole
// series could count.
TEST_F(SerieViewTest, AnEmptySeriesCannotBeCountedAsAWhole) {
    Open(m_otherSeries);
    EXPECT_EQ(Figures().GetItemCount(), 0);
    EXPECT_FALSE(Enabled(command::AllFiguresPlusOne));
    EXPECT_FALSE(Enabled(command::AllFiguresMinusOne));
}

// Pilz goes 1, 2, 3 with two "+" and back to 2 with "-". Ctrl and "+" then counts the whole
// series: Moos 0 to 1, Pilz 2 to 3, Zapfen 2 to 3.
TEST_F(SerieViewTest, TheKeyboardCountsTheSelectedFigure) {
    Open(m_series);
    // Shortcuts are matched only in the active window, so without the wait the keys could go
    // unanswered.
    m_frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    Select(Figures(), m_pilz);
    QCoreApplication::processEvents(); // the idle update enables "Figur +1"
    // The keys are sent to the item view inside the list, the widget that has the focus when a
    // collector clicks a figure.
    QWidget* icons = ShownItemView(Figures());
    icons->setFocus();
    QTest::keyClick(icons, Qt::Key_Plus);
    QTest::keyClick(icons, Qt::Key_Plus);
    EXPECT_EQ(StoredCount(m_pilz), 3);
    QTest::keyClick(icons, Qt::Key_Minus);
    EXPECT_EQ(StoredCount(m_pilz), 2);
    QTest::keyClick(icons, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(StoredCounts(), (std::vector<std::int32_t>{1, 3, 3, 1, 0}));
    EXPECT_TRUE(Figures().IsSelected(Figures().FindItemByData(m_pilz)));
}

// Another program holds the appends: the collector hears that the new figure was not stored and may
// try again instead of losing what was typed without a word.
TEST_F(SerieViewTest, ANewFigureThatCannotBeAppendedIsReported) {
    Open(m_series);
    const std::vector<std::string> extras = Labels(Extras());
    m_messages.Clear();
    {
        // Holds the lock byte for appends only while the command runs. The inner scope releases it
        // before the results are read.
        const OtherProcessLock appends(m_dataFile, kAppendLockByte, 1);
        m_editor.ConfirmNext([](VitrinoObject& figure) { figure.SetName("Eichel"); });
        Run(command::New);
    }
    ASSERT_EQ(m_messages.Utf8Texts().size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this checks the opening
    // sentence and leaves the rest of the message open.
    EXPECT_EQ(m_messages.Utf8Texts()[0].rfind("Der neue Eintrag konnte nicht gespeichert werden.", 0), 0u);
    EXPECT_EQ(m_messages.Styles()[0].buttons, MessageButtons::RetryCancel);
    // Cancel is the default, and the message gets no scripted answer, so the command ends after
    // one attempt instead of trying again.
    EXPECT_EQ(m_messages.Styles()[0].defaultAnswer, IDCANCEL);
    EXPECT_EQ(Labels(Extras()), extras);
    ExpectTablesAsRebuilt();
}

// Looks for the menu by its text and returns once its entries are checked. Reaching the end means
// that no such menu was found, which must fail rather than pass with nothing checked.
TEST_F(SerieViewTest, EveryCommandOfTheFiguresMenuHasAShortcut) {
    Open(m_series);
    for (QAction* popup : m_frame.menuBar()->actions()) {
        if (popup->text() != QStringLiteral("&Figuren"))
            continue;
        for (QAction* action : popup->menu()->actions()) {
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
            }
        }
        return;
    }
    ADD_FAILURE() << "no menu Figuren";
}

TEST_F(SerieViewTest, NewFiguresLandInTheListOfTheirKind) {
    Open(m_series);
    m_editor.ConfirmNext([](VitrinoObject& figure) { figure.SetName("Eichel"); });
    Run(command::New);
    ASSERT_EQ(m_editor.Opened().size(), 1u);
    // The editor opens with a figure that already belongs to the current series but is not yet a
    // series figure.
    EXPECT_EQ(m_editor.Opened()[0].Typ, TypFigur);
    EXPECT_EQ(m_editor.Opened()[0].Parent, m_series);
    EXPECT_EQ(m_editor.Opened()[0].SerienFigur, 0);
    // "Eichel" kept the preset 0 and therefore goes to the extras. It is added at the end and not
    // sorted in between the other two.
    EXPECT_EQ(Labels(Extras()), (std::vector<std::string>{"Beipackzettel", "Pilz (mit Hut)", "Eichel"}));

    m_editor.ConfirmNext([](VitrinoObject& figure) {
        figure.SetName("Farn");
        // This flag alone decides the list: with 1 the new figure joins the series figures, with a
        // count of 0.
        figure.SerienFigur = 1;
        figure.Wert = 100;
    });
    Run(command::New);
    EXPECT_EQ(Labels(Figures()),
              (std::vector<std::string>{"Moos (0)", "Pilz (1)", "Zapfen (2)", "Farn (0)"}));
    EXPECT_EQ(View()->CurrentFigure(), 0); // a new figure is not selected
    ExpectTablesAsRebuilt();

    const int before = Figures().GetItemCount() + Extras().GetItemCount();
    // A cancelled editor must leave both the lists and the data file as they were.
    m_editor.CancelNext();
    Run(command::New);
    EXPECT_EQ(Figures().GetItemCount() + Extras().GetItemCount(), before);
    VitrinoObject object;
    int stored = 0;
    while (object.LoadNext(false))
        stored += object.IsFigureItem() ? 1 : 0;
    // Five items from the fixture, "Eichel" and "Farn" make 7. The category and the two series are
    // no figure items and are not counted.
    EXPECT_EQ(stored, 7);
}

TEST_F(SerieViewTest, EditingMovesAFigureBetweenTheListsAndToAnotherSeries) {
    Open(m_series);
    Select(Figures(), m_zapfen);
    // Only the flag changes; count 2 and value 2.50 stay with the figure.
    m_editor.ConfirmNext([](VitrinoObject& figure) { figure.SerienFigur = 0; });
    Run(command::Edit);
    EXPECT_EQ(Labels(Figures()), (std::vector<std::string>{"Moos (0)", "Pilz (1)"}));
    EXPECT_EQ(Labels(Extras()), (std::vector<std::string>{"Beipackzettel", "Pilz (mit Hut)", "Zapfen"}));
    EXPECT_EQ(View()->CurrentFigure(), m_zapfen);
    // Without Zapfen the catalogue value is 1.50 + 2.00 = 3.50, and 1 of 2 figures is owned. The
    // extras rise from 1 to 1 + 2 = 3. The total stays 10.00, because it covers both lists.
    EXPECT_EQ(Text(1026), SeriesPanel(2, 3, "3.50 EUR", 1, 1, 1, 3, "10.00 EUR", "1 von 2 (50 %)"));
    ExpectTablesAsRebuilt();

    Select(Extras(), m_zapfen);
    // With another parent the figure leaves both lists, and as it was the selected one, the figure
    // panel empties too.
    m_editor.ConfirmNext([this](VitrinoObject& figure) { figure.Parent = m_otherSeries; });
    Run(command::Edit);
    EXPECT_EQ(Figures().FindItemByData(m_zapfen), -1);
    EXPECT_EQ(Extras().FindItemByData(m_zapfen), -1);
    EXPECT_EQ(View()->CurrentFigure(), 0);
    EXPECT_EQ(Text(1027), "");
    ExpectTablesAsRebuilt();
}

TEST_F(SerieViewTest, OnlyTheCollectorsOwnFiguresCanBeDeleted) {
    VitrinoObject catalogue;
    ASSERT_TRUE(catalogue.LoadByNummer(m_pilz));
    // An object with such an id is treated as a predefined one. Moos, whose id the test leaves
    // alone, is the collector's own.
    catalogue.id = 4711;
    ASSERT_TRUE(catalogue.Save());
    Open(m_series);

    Select(Figures(), m_pilz);
    // No answer is scripted: the figure is refused with a warning and must still be in the list.
    Run(command::Delete);
    EXPECT_EQ(m_messages.Utf8Texts().back(),
              "Diese Figur ist eine vordefinierte Standardfigur. Sie können nur "
              "Objekte löschen, die Sie selbst eingegeben haben.");
    EXPECT_EQ(m_messages.Styles().back().icon, MessageIcon::Warning);
    EXPECT_GE(Figures().FindItemByData(m_pilz), 0);

    Select(Figures(), m_moos);
    // Cancelling comes first, so the same figure is still there to be deleted on the second try.
    m_messages.AnswerNext(IDCANCEL);
    Run(command::Delete);
    EXPECT_EQ(m_messages.Utf8Texts().back(), "Wollen Sie wirklich die Figur Moos löschen?");
    EXPECT_EQ(m_messages.Styles().back().defaultAnswer, IDCANCEL);
    EXPECT_GE(Figures().FindItemByData(m_moos), 0);

    m_messages.AnswerNext(IDOK);
    Run(command::Delete);
    EXPECT_EQ(Figures().FindItemByData(m_moos), -1);
    VitrinoObject gone;
    // The figure must be gone from the data file as well, not only from the list.
    EXPECT_FALSE(gone.LoadByNummer(m_moos));
    EXPECT_EQ(View()->CurrentFigure(), 0);
    // Moos had a count of 0, so the collector's number and value stay at 3 and 10.00. The
    // catalogue value drops by 1.50 to 4.50, nothing is missing any more, and 2 of 2 makes 100 %.
    EXPECT_EQ(Text(1026), SeriesPanel(2, 2, "4.50 EUR", 3, 2, 0, 1, "10.00 EUR", "2 von 2 (100 %)"));
    ExpectTablesAsRebuilt();
}

TEST_F(SerieViewTest, EditingTheSeriesShowsItAnew) {
    Open(m_series);
    m_editor.ConfirmNext([](VitrinoObject& series) {
        series.SetName("Moorwichtel");
        series.Jahr = 2004;
    });
    Run(command::EditSeries);
    // Name and year are changed, the number 4 is not. Caption and heading both have to follow
    // without the view being opened again.
    EXPECT_EQ(Caption(1022), "Moorwichtel\nSerie Nr.4 aus dem Jahr 2004");
    EXPECT_EQ(Text(1025), "<h1>Moorwichtel</h1>");
    ExpectTablesAsRebuilt();
}

// The series panel shows all its lines, the completeness last, without scrolling at 1024 × 768; with
// VITRINO_SCREENSHOTS set, the view is saved there.
TEST_F(SerieViewTest, TheSeriesPanelShowsAllItsLinesAtTheScreensRatio) {
    Open(m_series);
    // If the window does not have the scale factor set for this run, the measurement below would
    // say nothing about that ratio, so the test stops here.
    ASSERT_EQ(View()->devicePixelRatio(), ScaleFactorOfThisRun());
    // The panel's scroll range is final only once the frame is shown and laid out.
    ShowAndSettle(m_frame);
    auto* panel = DlgItem<CMarkupTextControl>(View(), 1026);
    EXPECT_EQ(panel->ScrollMaximum(), 0) << "the panel scrolls";
    SaveScreenshotIfAsked(m_frame, QStringLiteral("serie-vollstaendigkeit"));
}

} // namespace
} // namespace vitrino::test
