/*
 * Plays a trade from the menu command to the written output: a partner's lists go into the input
 * dialog, and the result window shows what can be got and what can be given. The fixture builds a
 * small collection and writes two partner lists that fit it, so the expected rows and totals
 * follow from the numbers set there. Compare() scripts both windows, one opened from within the
 * other, so the tests look at the result inside a callback and carry values out through captured
 * variables. A test that writes output queues the answer of the file chooser before it runs the
 * command.
 */
#include "views/CTauschDlg.h"
#include "views/CTauschErgebnisDlg.h"
#include "views/ListFiles.h"

#include "controls/CCaptionBar.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CTotalsBar.h"
#include "interchange/ListenAusgabe.h"
#include "model/RebuildTables.h"
#include "res/StringTable.h"
#include "support/CsvReader.h"
#include "support/GuiTestHelpers.h"
#include "support/ScriptedFileChooser.h"
#include "support/ViewFixture.h"
#include "text/TextCodec.h"
#include "views/CommandMenus.h"
#include "views/DialogBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <sstream>

namespace vitrino::test {
namespace {

// kTradeMatch and kTextFile are command numbers, the other three are fields of the input dialog.
// Widgets and actions are looked up by these numbers, so they have to agree with the ones the
// dialog and the menus are built with.
constexpr int kTradeMatch = 3640;
constexpr int kFirstFile = 1020;
constexpr int kFirstKind = 1012;
constexpr int kSecondFile = 1022;
constexpr int kTextFile = 32845;

// "Kühe" with "Alm" of 1990 (Berta missing, Lotte three times, the variant Lila twice) and "Stall" of
// 2021 (Erna once), "Bären" with "Wald" of 1995 (Brumm twice). The partner has Berta and Erna twice
// (a text file) and misses Lotte, Lila, Brumm and a figure of a series unknown here (an HTML page).
class TauschViewTest : public ViewTest {
protected:
    // Parents are created before their children, because each child is stored with the Nummer of
    // its parent. The view is opened last, when the collection and both partner files are
    // complete.
    TauschViewTest() {
        const std::int32_t kuehe = AddObject(TypKategorie, "K\xFChe").Nummer;
        const std::int32_t baeren = AddObject(TypKategorie, "B\xE4ren").Nummer;
        const std::int32_t alm = AddSeries("Alm", kuehe, 1990);
        AddItem(alm, "Berta", 0, TypFigur);
        AddItem(alm, "Lotte", 3, TypFigur);
        AddItem(alm, "Lila", 2, TypVariante);
        AddItem(AddSeries("Stall", kuehe, 2021), "Erna", 1, TypFigur);
        AddItem(AddSeries("Wald", baeren, 1995), "Brumm", 2, TypFigur);
        // A series row has only its name and empty cells, and a row of empty cells separates two
        // series. The literals break after \xFC because a hex escape takes in all hex digits that
        // follow, and the "c" of "ck" is one.
        WriteAllText(m_doubles,
                     "Name der Figur;Katalogwert;Meine Anzahl;Doppelte;Fehlt\r\n1990 Nr.1 Alm;;;;\r\n"
                     "Berta;1.50 EUR;2 St\xFC"
                     "ck;1x doppelt;\r\n;;;;\r\n2021 Nr.1 Stall;;;;\r\n"
                     "Erna;1.50 EUR;2 St\xFC"
                     "ck;1x doppelt;\r\n");
        // The HTML list comes from the program's own WriteHtml, so this also tests that the reader
        // understands what the writer puts out. The headings are loaded by counting up from the
        // first string id, which needs the five ids to be consecutive.
        ListenTabelle missing;
        for (int column = 0; column < 5; ++column)
            missing.spalten.push_back(
                {LoadString(StringId::ListenSpalteFigurName + column), SpaltenAusrichtung::Links});
        // The cells follow the column order of the text file above: name, value, own count,
        // doubles, missing. Count and doubles stay empty, and the mark stands in the last cell.
        const auto missingRow = [](const char* name) {
            return ListenZeile{{name, "1.50 EUR", "", "", "<red>X"}, 0, ""};
        };
        // Separator rows stand between the groups but not after the last one. "Zora" belongs to a
        // series the collection does not have, so the comparison has to report it instead of
        // offering it.
        missing.zeilen = {GruppenZeile("1990 Nr.1 Alm", 5),
                          missingRow("Lotte"),
                          missingRow("Lila"),
                          TrennZeile(5),
                          GruppenZeile("1995 Nr.1 Wald", 5),
                          missingRow("Brumm"),
                          TrennZeile(5),
                          GruppenZeile("2000 Nr.9 Fremd", 5),
                          missingRow("Zora")};
        std::ostringstream page;
        WriteHtml(page, " Anna\nFehlende Figuren zwischen 1981 und 2026", missing);
        WriteAllText(m_missing, page.str());
        OpenView(ViewNumber::Listen);
    }

    // Name and year come back in the group rows of the partner files, such as "1990 Nr.1 Alm", so
    // a change here needs the same change in those texts.
    std::int32_t AddSeries(const char* name, std::int32_t kategorie, int jahr) {
        VitrinoObject series = AddObject(TypSerie, name, kategorie);
        series.Jahr = jahr;
        series.Anzahl = 1;
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }

    // Each item is worth 150, shown as 1.50 EUR, which makes the totals easy to check: three
    // figures give 4.50 EUR. Only a TypFigur counts as a series figure, so the variant "Lila" is
    // stored with SerienFigur off.
    void AddItem(std::int32_t series, const char* name, int anzahl, int typ) {
        VitrinoObject item = AddObject(typ, name, series);
        item.Anzahl = anzahl;
        item.Wert = 150;
        item.SerienFigur = typ == TypFigur;
        EXPECT_TRUE(item.Save());
    }

    // Puts the path straight into the edit field, without the choose button and its file chooser.
    static void ChooseFile(CTauschDlg& dialog, int field, const std::string& path) {
        DlgItem<QLineEdit>(&dialog, field)->setText(QString::fromStdString(path));
    }

    // Runs the command, fills the dialog by script, presses OK and lets check look at the result window.
    void Compare(const std::function<void(CTauschDlg&)>& fill,
                 const std::function<void(CTauschErgebnisDlg&)>& check) {
        // Proves that the result callback ran. Without it, a result window that never opened would
        // leave the checks unexecuted and the test green.
        bool shown = false;
        RunWithDialog<CTauschDlg>(m_frame, kTradeMatch, [&](CTauschDlg& dialog) {
            fill(dialog);
            // Queued before the click, since the result window opens while OK is still being
            // handled. The timer fires in that window's event loop, when it is the active modal
            // widget.
            QTimer::singleShot(0, [&] {
                auto* result = qobject_cast<CTauschErgebnisDlg*>(QApplication::activeModalWidget());
                // A failed ASSERT leaves only this lambda, so shown stays false and the test goes
                // on to fail below as well.
                ASSERT_NE(result, nullptr) << "no result window";
                shown = true;
                ShowAndSettle(*result);
                check(*result);
                // Ends the result window so that the click on OK can return. A failed ASSERT
                // inside check leaves only check, so this line is still reached.
                result->accept();
            });
            Click(dialog, 1);
        });
        EXPECT_TRUE(shown);
    }

    // These initialisers run after the base class is built and before the constructor's body,
    // which already writes to both paths.
    std::string m_doubles = m_directory.File("anna_doppelte.txt");
    std::string m_missing = m_directory.File("anna_fehlende.html");
};

TEST_F(TauschViewTest, TheListsMenuOpensTheComparisonAfterTheListKinds) {
    const QAction* action = MenuAction(kTradeMatch);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("&Tauschpartner vergleichen…"));
    EXPECT_EQ(action->statusTip(),
              QStringLiteral("Die Listen eines Tauschpartners mit Ihrer Sammlung vergleichen"));
}

TEST_F(TauschViewTest, BothListsAreShownWithTheirTotalsAndTheNoteAtTheScreensRatio) {
    Compare(
        [&](CTauschDlg& dialog) {
            // The size checks and pictures of this test count for the scale factor of this run, so
            // the dialog must really use it.
            ASSERT_EQ(dialog.devicePixelRatio(), ScaleFactorOfThisRun());
            auto* kind = DlgItem<QComboBox>(&dialog, kFirstKind);
            // The choice stays on its first entry, so the kinds named in the note further down
            // were recognised from the files themselves.
            EXPECT_EQ(kind->count(), 3);
            EXPECT_EQ(kind->itemText(0), QStringLiteral("automatisch erkennen"));
            ChooseFile(dialog, kFirstFile, m_doubles);
            ChooseFile(dialog, kSecondFile, m_missing);
            ShowAndSettle(dialog);
            SaveScreenshotIfAsked(dialog, QStringLiteral("tausch-dialog"));
        },
        [&](CTauschErgebnisDlg& result) {
            EXPECT_EQ(result.windowTitle(),
                      QStringLiteral("Tausch mit anna_doppelte.txt und anna_fehlende.html"));
            // Only "Berta" can be got: the partner also has "Erna" to spare, but the collection
            // already holds one.
            EXPECT_EQ(result.Tabs()->tabText(0), QStringLiteral("Das kann ich bekommen (1)"));
            EXPECT_EQ(result.Tabs()->tabText(1), QStringLiteral("Das kann ich geben (3)"));
            const CTauschErgebnisDlg::Page& get = result.PageAt(0);
            // The caption holds CP1252 text, while the literals here are UTF-8, so it is converted
            // before comparing.
            EXPECT_EQ(Utf8FromCp1252(get.caption->WindowText()),
                      " Tausch mit anna_doppelte.txt und anna_fehlende.html\nDas kann ich bekommen");
            EXPECT_EQ(
                GroupListRows(*get.list),
                (std::vector<std::string>{"<group>1990 Nr.1 Alm||", "Berta|1.50 EUR|<green>1x doppelt"}));
            EXPECT_EQ(TotalsTexts(*get.totals),
                      (std::vector<std::string>{"Gesamt: 1 Figur(en)", "1.50 EUR", ""}));
            SaveScreenshotIfAsked(result, QStringLiteral("tausch-bekommen"));
            // The second page has to be the current one and laid out before its rows, its sizes
            // and the picture are taken.
            result.Tabs()->setCurrentIndex(1);
            ShowAndSettle(result);
            const CTauschErgebnisDlg::Page& give = result.PageAt(1);
            // One piece of each figure is kept and the rest are doubles: "Lotte" with 3 pieces has
            // 2 to give, "Lila" and "Brumm" with 2 have 1 each. "Zora" gets no row here.
            EXPECT_EQ(GroupListRows(*give.list),
                      (std::vector<std::string>{
                          "<group>1990 Nr.1 Alm|||", "Lotte|1.50 EUR|3 Stück|<green>2x doppelt",
                          "Lila|1.50 EUR|2 Stück|<green>1x doppelt", "|||", "<group>1995 Nr.1 Wald|||",
                          "Brumm|1.50 EUR|2 Stück|<green>1x doppelt"}));
            // Three figures at 1.50 EUR make 4.50 EUR, counting each figure once and not each
            // spare piece. The doubles add up as 2 + 1 + 1 = 4.
            EXPECT_EQ(TotalsTexts(*give.totals),
                      (std::vector<std::string>{"Gesamt: 3 Figur(en)", "4.50 EUR", "", "4 doppelt"}));
            // The counts are those of the files, not of the matches: the second file has 4
            // figures, of which 3 can be given and "Zora" is named as unknown.
            EXPECT_EQ(
                result.Note()->text(),
                QStringLiteral("anna_doppelte.txt: gelesen als Doppelte des Partners, 2 Figur(en)\n"
                               "anna_fehlende.html: gelesen als Fehlende des Partners, 4 Figur(en)\n"
                               "1 Figur(en) der Partnerliste gehören zu keiner Figur Ihrer Sammlung "
                               "(unbekannte Serie oder anders benannte Figur): Zora (2000 Nr.9 Fremd)"));
            // Nothing is cut: the note, and the totals under either list, fit the window.
            EXPECT_LE(result.Note()->heightForWidth(result.Note()->width()), result.Note()->height());
            for (const int tab : {0, 1}) {
                const QWidget* totals = result.PageAt(tab).totals;
                EXPECT_TRUE(result.PageAt(tab).widget->rect().contains(totals->geometry())) << tab;
                // Equal heights mean that the layout neither squeezed nor stretched the totals
                // bar.
                EXPECT_EQ(totals->height(), totals->minimumHeight()) << tab;
            }
            EXPECT_LE(result.width(), 1024);
            EXPECT_LE(result.height(), 768);
            SaveScreenshotIfAsked(result, QStringLiteral("tausch-geben"));
        });
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(TauschViewTest, TheOutputMenuWritesTheShownTabsList) {
    ScriptedFileChooser chooser;
    const std::string path = m_directory.File("geben.txt");
    chooser.AnswerNext(QString::fromStdString(path));
    std::string expected;
    // The list of missing figures goes into the first field here, while the test above puts it
    // into the second: the kind does not hang on the field.
    Compare([&](CTauschDlg& dialog) { ChooseFile(dialog, kFirstFile, m_missing); },
            [&](CTauschErgebnisDlg& result) {
                // The output follows the shown tab, so the tab is switched before the menu entry
                // is triggered.
                result.Tabs()->setCurrentIndex(1);
                std::ostringstream text;
                // The expected text is made from the list on the screen, so the file must match
                // exactly what the user sees.
                WriteText(text, result.PageAt(1).list->Contents());
                expected = text.str();
                QMenu* menu = result.OutputButton()->menu();
                ASSERT_NE(menu, nullptr);
                for (QAction* action : CommandActions(menu))
                    if (CommandIdOf(action) == kTextFile)
                        action->trigger();
            });
    ASSERT_EQ(chooser.Requests().size(), 1u);
    // The proposed file name follows the tab, "geben" here and "bekommen" for the first one.
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("tausch-geben.txt"));
    EXPECT_EQ(ReadAllText(path), expected);
    // Keeps the comparison above from passing with two empty texts.
    EXPECT_NE(expected.find("Brumm"), std::string::npos);
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Die Textdatei wurde erfolgreich erstellt unter " + path + "."});
}

// Every list format of the lists view, for the shown tab: here the CSV file of what I can get.
TEST_F(TauschViewTest, TheOutputMenuOffersEveryListFormat) {
    ScriptedFileChooser chooser;
    const std::string path = m_directory.File("bekommen.csv");
    chooser.AnswerNext(QString::fromStdString(path));
    std::vector<int> commands;
    Compare([&](CTauschDlg& dialog) { ChooseFile(dialog, kFirstFile, m_doubles); },
            [&](CTauschErgebnisDlg& result) {
                // The commands are gathered in menu order and later compared as a whole, so a
                // missing, additional or moved entry fails the test.
                for (QAction* action : CommandActions(result.OutputButton()->menu()))
                    commands.push_back(CommandIdOf(action));
                for (QAction* action : CommandActions(result.OutputButton()->menu()))
                    if (CommandIdOf(action) == command::WriteCsv)
                        action->trigger();
            });
    EXPECT_EQ(commands, std::vector<int>(std::begin(kListOutputCommands), std::end(kListOutputCommands)));
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("tausch-bekommen.csv"));
    const std::vector<std::vector<std::string>> records = ReadCsv(ReadAllText(path));
    // One heading and one figure: in the CSV file the series is a column of each record, not a row
    // of its own as in the window.
    ASSERT_EQ(records.size(), 2u) << ReadAllText(path);
    EXPECT_EQ(records[0].at(0), "Serie");
    EXPECT_EQ(records[1].at(0), "1990 Nr.1 Alm");
    EXPECT_EQ(records[1].at(1), "Berta");
}

TEST_F(TauschViewTest, AFileThatIsNoListKeepsTheDialogOpen) {
    const std::string brief = m_directory.File("brief.txt");
    WriteAllText(brief, "Hallo Anna\r\n");
    RunWithDialog<CTauschDlg>(m_frame, kTradeMatch, [&](CTauschDlg& dialog) {
        // OK with both fields empty must ask for a list and leave the dialog open.
        Click(dialog, 1);
        EXPECT_TRUE(dialog.isVisible()) << "no file chosen";
        ChooseFile(dialog, kFirstFile, m_doubles);
        ChooseFile(dialog, kSecondFile, brief);
        Click(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        // The first file is a proper list, but one unreadable file is enough for the dialog to
        // hand over none.
        EXPECT_TRUE(dialog.Listen().empty());
    });
    // One message for each click on OK, in that order.
    ASSERT_EQ(m_messages.Utf8Texts().size(), 2u);
    EXPECT_EQ(m_messages.Utf8Texts()[0], "Bitte wählen Sie mindestens eine Liste Ihres Tauschpartners.");
    EXPECT_TRUE(m_messages.Utf8Texts()[1].starts_with("Die Datei „" + brief + "“ ist keine Figurenliste"));
}

TEST_F(TauschViewTest, TheChooseButtonOffersTheListFiles) {
    ScriptedFileChooser chooser;
    chooser.AnswerNext(QString::fromStdString(m_doubles));
    RunWithDialog<CTauschDlg>(m_frame, kTradeMatch, [&](CTauschDlg& dialog) {
        // The button belongs to the second file field, which has to receive the chosen path.
        Click(dialog, 1051);
        EXPECT_EQ(DlgItem<QLineEdit>(&dialog, kSecondFile)->text(), QString::fromStdString(m_doubles));
    });
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].kind, FileRequest::Kind::Open);
    EXPECT_TRUE(chooser.Requests()[0].filter.contains(QStringLiteral("*.html")))
        << chooser.Requests()[0].filter.toStdString();
    EXPECT_TRUE(chooser.Requests()[0].filter.contains(QStringLiteral("*.txt")));
}

} // namespace
} // namespace vitrino::test
