/*
 * Builds a small collection of two categories, opens the lists view over it and checks rows,
 * totals, caption, dialogs, stored choices and the print, text, HTML, CSV and PDF output. The
 * fixture's constructor saves the objects and rebuilds the tables; each test then calls Open() and
 * sends menu commands through Run() or RunWithDialog(). Choosers, recorders and write refusals
 * live in the test body and must exist before the command that meets them. Expected texts are
 * UTF-8, except where raw file bytes or Texts() are compared, which hold Windows-1252.
 */
#include "views/CListenView.h"

#include "controls/CCaptionBar.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CTotalsBar.h"
#include "controls/CViewToolBar.h"
#include "controls/DropDownToolButton.h"
#include "desktop/BrowserLauncher.h"
#include "interchange/ListenAusgabe.h"
#include "model/RebuildTables.h"
#include "startup/CEinstellungsDatei.h"
#include "support/CsvReader.h"
#include "support/DisplayNameOrder.h"
#include "support/GuiTestHelpers.h"
#include "support/NameCases.h"
#include "support/PdfPrinterChooser.h"
#include "support/RecordingStarter.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedFileChooser.h"
#include "support/ViewFixture.h"
#include "support/WriteRefusal.h"
#include "text/TextCodec.h"
#include "views/CListenAuswahlDlg.h"
#include "views/CMainChildFrame.h"
#include "views/CMainFrame.h"
#include "views/CommandMenus.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>

namespace vitrino::test {
namespace {

// Command ids as the menus carry them. The test of the output menu spells the five output ids out
// again in its expected items, so a changed number has to be changed there too.
constexpr int kMeineSammlung = 32833;
constexpr int kDoppelte = 32834;
constexpr int kHtmlPage = 32844;
constexpr int kTextFile = 32845;
constexpr int kOptions = 32847;
constexpr int kPrint = 32843;
constexpr int kCsvFile = 3690;
constexpr int kPdfFile = 3691;

// "Kühe" (the first category) with a series of 1990 holding a missing figure, one owned three times
// and a variant, and one of 2021; "Bären" with one series. Today is 15.12.2026.
class ListenViewTest : public ViewTest {
protected:
    ListenViewTest() {
        // Names are stored as Windows-1252 bytes, \xFC for ü and \xE4 for ä. "Kühe" is made before
        // "Bären", so the order of creation differs from the alphabet, and the tests can tell the
        // default category from the first one in the sorted box.
        m_kuehe = AddObject(TypKategorie, "K\xFChe").Nummer;
        m_baeren = AddObject(TypKategorie, "B\xE4ren").Nummer;
        const std::int32_t alm = AddSeries("Alm", m_kuehe, 1990);
        // The three items cover the cases of a row: Berta with 0 is missing, Lotte with 3 leaves 3
        // - 1 = 2 duplicates, and Lila is a variant, which the default list leaves out of rows and
        // totals.
        AddItem(alm, "Berta", 0, TypFigur);
        AddItem(alm, "Lotte", 3, TypFigur);
        AddItem(alm, "Lila", 2, TypVariante);
        AddItem(AddSeries("Stall", m_kuehe, 2021), "Erna", 1, TypFigur);
        AddItem(AddSeries("Wald", m_baeren, 1995), "Brumm", 2, TypFigur);
        // Runs after the last Save(), so that the tables know all objects. A test that adds
        // objects of its own has to rebuild once more before Open().
        RebuildTables();
    }

    // Returns the new series' number, which AddItem() takes as the parent. Year and count are set
    // after AddObject(), hence the extra Save(). It is checked with EXPECT because the ASSERT
    // macros only work in functions returning void.
    std::int32_t AddSeries(const char* name, std::int32_t kategorie, int jahr) {
        VitrinoObject series = AddObject(TypSerie, name, kategorie);
        series.Jahr = jahr;
        series.Anzahl = 1;
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }

    // Every item is worth 150, shown as "1.50 EUR", so sums are easy to follow. Only figures are
    // marked as belonging to the series; variants are not.
    void AddItem(std::int32_t series, const char* name, int anzahl, int typ) {
        VitrinoObject item = AddObject(typ, name, series);
        item.Anzahl = anzahl;
        item.Wert = 150;
        item.SerienFigur = typ == TypFigur;
        EXPECT_TRUE(item.Save());
    }

    // The ASSERT ends this helper and not the calling test. View() is null whenever the active
    // view is not a lists view, and List(), Caption() and Totals() reach their controls through
    // it, so they need a successful Open() first.
    void Open() {
        OpenView(ViewNumber::Listen);
        ASSERT_NE(View(), nullptr);
    }
    CListenView* View() const { return qobject_cast<CListenView*>(m_frame.ActiveView()); }
    CGroupListCtrl& List() const { return *DlgItem<CGroupListCtrl>(View(), 1001); }
    std::string Caption() const { return Utf8FromCp1252(DlgItem<CCaptionBar>(View(), 1021)->WindowText()); }

    std::vector<std::string> Rows() const { return GroupListRows(List()); }
    std::vector<std::string> Totals() const { return TotalsTexts(*DlgItem<CTotalsBar>(View(), 1032)); }

    std::int32_t m_kuehe = 0;
    std::int32_t m_baeren = 0;
    // Constructed before any dialog runs, yet its Get() has to return what a dialog stored later;
    // the tests rely on that when they check the stored choice.
    CEinstellungsDatei m_settings;
};

TEST_F(ListenViewTest, AFreshInstallationShowsAllFiguresOfTheFirstCategory) {
    Open();
    EXPECT_EQ(Caption(), " Kühe\nAlle Figuren zwischen 1981 und 2026");
    // Cells are joined with "|", and a tag in front marks a series heading or a cell's colour.
    // Berta's 0 leaves the count empty and puts a red X under "Fehlt"; Lotte's 3 read "3 Stück"
    // and "2x doppelt". An empty row of five cells parts the two series.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<group>1990 Nr.1 Alm||||", "Berta|1.50 EUR|||<red>X",
                                                "Lotte|1.50 EUR|3 Stück|<green>2x doppelt|", "||||",
                                                "<group>2021 Nr.1 Stall||||", "Erna|1.50 EUR|1 Stück||"}));
    // The value is that of the three listed figures, 3 x 1.50 = 4.50 EUR, however many are owned.
    // Lotte and Erna are the 2 owned ones. Lotte counts once as "doppelt" although she has two
    // spares, and Berta is the 1 missing.
    EXPECT_EQ(Totals(), (std::vector<std::string>{"Gesamt: 3 Figur(en)", "4.50 EUR", "2 Figur(en)",
                                                  "1 doppelt", "1 fehlen"}));
    EXPECT_TRUE(List().IsGroupRow(0));
    EXPECT_EQ(List().GetColumnTitle(4), "Fehlt");
}

TEST_F(ListenViewTest, ThumbnailsAreMadeForTheListsScreenAtTheScreensRatio) {
    std::filesystem::create_directories(m_directory.Path() / "bilder");
    ASSERT_TRUE(WritePicture(m_directory.File("bilder/muh.png")));
    // The series is in "Kühe" and dates from 2000, which lies between 1981 and 2026, so the figure
    // is in the list a fresh installation opens with and its picture gets asked for.
    VitrinoObject figure = AddObject(TypFigur, "Muh", AddSeries("Weide", m_kuehe, 2000));
    figure.SetPicture("muh.png");
    figure.SerienFigur = 1;
    ASSERT_TRUE(figure.Save());
    RebuildTables();
    Open();
    test::ExpectOneThumbnailAtTheScreensRatio(List(), 16);
}

TEST_F(ListenViewTest, TheMenuKindIsPreselectedAndTheChoiceIsShownAndStored) {
    Open();
    // The menu command decides the preselected kind: kDoppelte gives index 1. The category and the
    // years come from the settings or, as here with none stored, from the defaults.
    RunWithDialog<CListenAuswahlDlg>(m_frame, kDoppelte, [&](CListenAuswahlDlg& dialog) {
        EXPECT_EQ(DlgItem<QComboBox>(&dialog, 1012)->currentIndex(), 1);
        auto* categories = DlgItem<QComboBox>(&dialog, 1017);
        ASSERT_EQ(categories->count(), 2);
        EXPECT_EQ(categories->itemText(0), QString::fromUtf8("Bären")) << "sorted";
        EXPECT_EQ(categories->currentText(), QString::fromUtf8("Kühe"));
        EXPECT_EQ(DlgItem<QLineEdit>(&dialog, 1036)->text(), QStringLiteral("2026"));
        // Index 0 is "Bären" because the box is sorted. The start year 1990 keeps its only series,
        // of 1995, in range. The end year is left at 2026 on purpose, for the check of ListenBis
        // further down.
        categories->setCurrentIndex(0);
        DlgItem<QLineEdit>(&dialog, 1035)->setText(QStringLiteral("1990"));
        // Control 1 is the dialog's OK button, the standard Windows id; the other dialog tests
        // confirm with it as well.
        Click(dialog, 1);
    });
    EXPECT_EQ(Caption(), " Bären\nMeine doppelten Figuren zwischen 1990 und 2026");
    // Brumm is owned twice, so one is spare: 2 - 1 = "1x doppelt".
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<group>1995 Nr.1 Wald||||",
                                                "Brumm|1.50 EUR|2 Stück|<green>1x doppelt|"}));
    EXPECT_EQ(m_settings.Get(settings::ListenTyp), 1);
    EXPECT_EQ(m_settings.Get(settings::ListenKategorie), m_baeren);
    EXPECT_EQ(m_settings.Get(settings::ListenAnfang), 1990);
    // An end year equal to the current one is stored as 0, so that the list still reaches up to
    // the present in later years. Any other end year is stored as typed, as the 2000 below shows.
    EXPECT_EQ(m_settings.Get(settings::ListenBis), 0) << "the current year runs on";

    // The second dialog starts from what the first one stored, so "Bären" is selected now, while
    // the kind follows the new menu command and not the stored 1.
    RunWithDialog<CListenAuswahlDlg>(m_frame, kMeineSammlung, [&](CListenAuswahlDlg& dialog) {
        EXPECT_EQ(DlgItem<QComboBox>(&dialog, 1017)->currentText(), QString::fromUtf8("Bären"));
        DlgItem<QLineEdit>(&dialog, 1036)->setText(QStringLiteral("2000"));
        DlgItem<QCheckBox>(&dialog, 1038)->setChecked(true);
        Click(dialog, 1);
    });
    EXPECT_EQ(m_settings.Get(settings::ListenBis), 2000);
    EXPECT_EQ(m_settings.Get(settings::ListenVarianten), 1);
    EXPECT_EQ(View()->Optionen().art, ListeMeineSammlung);
}

TEST_F(ListenViewTest, TheCategoryBoxListsTheNamesAsAGermanReaderLooksThemUp) {
    for (const std::string& name : Cp1252Names(kNamesAsEntered))
        AddObject(TypKategorie, name.c_str());
    // The fixture has already built the tables with its two categories; they are emptied and built
    // again so that the added names are in them.
    ResetTables();
    RebuildTables();
    Open();
    std::vector<std::string> expected = kNamesInDisplayOrder; // with the fixture's two categories
    // The second position counts the name inserted just before: "Bären" goes in front of the old
    // entry 2, and "Kühe" at 4 then lands between the old entries 2 and 3. A change to
    // kNamesInDisplayOrder can shift both.
    expected.insert(expected.begin() + 2, "Bären");
    expected.insert(expected.begin() + 4, "Kühe");
    RunWithDialog<CListenAuswahlDlg>(m_frame, kDoppelte, [&](CListenAuswahlDlg& dialog) {
        const auto* categories = DlgItem<QComboBox>(&dialog, 1017);
        std::vector<std::string> shown;
        for (int index = 0; index < categories->count(); ++index)
            shown.push_back(categories->itemText(index).toStdString());
        EXPECT_EQ(shown, expected);
    });
}

TEST_F(ListenViewTest, AYearOutOfRangeKeepsTheDialogOpen) {
    Open();
    RunWithDialog<CListenAuswahlDlg>(m_frame, kDoppelte, [&](CListenAuswahlDlg& dialog) {
        // 1899 is one below the lowest year allowed, 1900. The dialog has to stay visible after OK
        // and show exactly one message naming the field and the range.
        DlgItem<QLineEdit>(&dialog, 1035)->setText(QStringLiteral("1899"));
        Click(dialog, 1);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(m_messages.Utf8Texts().size(), 1u);
        EXPECT_EQ(m_messages.Utf8Texts()[0],
                  "Bitte geben Sie im Feld „Welche Jahre?“ eine ganze Zahl zwischen 1900 und 2100 ein.");
    });
    EXPECT_EQ(View()->Optionen().art, ListeAlleFiguren) << "cancelled";
    // Neither opening the view nor a rejected entry may create the settings file; it first appears
    // when a choice is accepted.
    EXPECT_FALSE(std::filesystem::exists(m_settings.GetPath()));
}

TEST_F(ListenViewTest, BothXOptionsShowXAndAreStored) {
    Open();
    RunWithDialog<CListenOptionDlg>(m_frame, kOptions, [&](CListenOptionDlg& dialog) {
        DlgItem<QCheckBox>(&dialog, 1040)->setChecked(true);
        DlgItem<QCheckBox>(&dialog, 1041)->setChecked(true);
        Click(dialog, 1);
    });
    // Row 0 is the heading and row 1 is Berta, so row 2 is Lotte. Both figures, "3 Stück" and "2x
    // doppelt", turn into a plain X, and the second keeps its green.
    EXPECT_EQ(Rows()[2], "Lotte|1.50 EUR|X|<green>X|");
    EXPECT_EQ(List().GetColumnFormat(2), ColumnAlign::Centre);
    EXPECT_EQ(m_settings.Get(settings::ListenAnzahlX), 1);
    EXPECT_EQ(m_settings.Get(settings::ListenDoppeltX), 1);
}

TEST_F(ListenViewTest, TheTextFileHoldsTheListAndItsPlaceIsReported) {
    Open();
    ScriptedFileChooser chooser;
    const std::string path = m_directory.File("listen.txt");
    chooser.AnswerNext(QString::fromStdString(path));
    Run(kTextFile);
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("listen.txt"));
    const std::vector<unsigned char> bytes = ReadAllBytes(path);
    // Compared as bytes, because the file is Windows-1252 with \r\n line ends. Colour tags are
    // gone, but headings and the empty row stay as lines with four semicolons. The literals break
    // after \xFC because the "c" of "ck" would otherwise be read as another hex digit.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "Name der Figur;Katalogwert;Meine Anzahl;Doppelte;Fehlt\r\n1990 Nr.1 Alm;;;;\r\nBerta;1.50 "
              "EUR;;;X\r\n"
              "Lotte;1.50 EUR;3 St\xFC"
              "ck;2x doppelt;\r\n;;;;\r\n2021 Nr.1 Stall;;;;\r\nErna;1.50 EUR;1 St\xFC"
              "ck;;\r\n");
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Die Textdatei wurde erfolgreich erstellt unter " + path + "."});
}

// The arrow of "Ausgabe" opens the output menu under the pressed button; its items reach the view.
TEST_F(ListenViewTest, TheOutputButtonsArrowOpensTheOutputMenu) {
    Open();
    DropDownToolButton* button = m_frame.ChildFrame()->ViewToolBar()->Button(32839);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->HasDropDown());
    ScriptedFileChooser chooser;
    const std::string path = m_directory.File("listen.txt");
    chooser.AnswerNext(QString::fromStdString(path));
    std::vector<std::string> items;
    bool pressed = false;
    // Queued before the click, so that it runs as soon as an event loop turns while the menu is
    // open, be it the menu's own or processEvents() below. An ASSERT in here leaves only the
    // lambda; items and pressed then keep their start values and the checks after the click fail
    // too.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        pressed = button->isDown();
        for (const QAction* action : CommandActions(menu))
            items.push_back(std::to_string(CommandIdOf(action)) + " " + action->text().toStdString());
        QTest::keyClick(menu, Qt::Key_T); // "&Textdatei"
    });
    // The click is aimed at the middle of the arrow and not of the button, since the arrow is the
    // part that opens the menu.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->ArrowRect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(items, (std::vector<std::string>{"32843 &Drucken", "32844 &HTML-Seite", "32845 &Textdatei",
                                               "3690 &CSV (UTF-8)...", "3691 Als &PDF speichern..."}));
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(button->isDown());
    ASSERT_EQ(chooser.Requests().size(), 1u) << "the chosen item writes the text file";
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("listen.txt"));
    EXPECT_FALSE(ReadAllBytes(path).empty());
}

TEST_F(ListenViewTest, TheHtmlPageIsWrittenWithTheCaptionAsTitleAndOpenedInTheBrowser) {
    Open();
    // BROWSER names the program to start, and the recorder notes the start with its arguments. The
    // page's path must be the one argument.
    const ScopedEnvironment browser("BROWSER", "testbrowser");
    RecordingStarter starter;
    ScriptedFileChooser chooser;
    const std::string path = m_directory.File("listen.html");
    chooser.AnswerNext(QString::fromStdString(path));
    Run(kHtmlPage);
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("listen.html"));
    std::ostringstream page;
    // The expected page comes from WriteHtml() itself, so this test covers what the view hands
    // over, namely the full caption with its blank and line break and the list's contents, and not
    // the markup.
    WriteHtml(page, Cp1252FromUtf8(" Kühe\nAlle Figuren zwischen 1981 und 2026"), List().Contents());
    const std::vector<unsigned char> bytes = ReadAllBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), page.str());
    const std::vector<Started> expected{{QStringLiteral("testbrowser"), {QString::fromStdString(path)}}};
    EXPECT_EQ(starter.started, expected);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(ListenViewTest, PrintingTitlesThePagesWithTheCaptionOnOneLine) {
    Open();
    const QString path = QString::fromStdString(m_directory.File("liste.pdf"));
    PdfPrinterChooser chooser(path);
    Run(kPrint);
    ASSERT_EQ(chooser.Questions(), 1);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    // The caption's leading blank is not looked for and its line break has become a blank, so
    // category and period stand side by side.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Kühe Alle Figuren zwischen 1981 und 2026")))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Seite 1/1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Gesamt: 3 Figur(en)")));
    EXPECT_TRUE(m_messages.Texts().empty());
}

// The CSV file opens in a spreadsheet with one record per figure, its series in the first field.
TEST_F(ListenViewTest, TheCsvFileHoldsEveryFigureWithItsSeriesAndItsPlaceIsReported) {
    Open();
    ScriptedFileChooser chooser;
    const std::string path = m_directory.File("Liste für Bärbel.csv");
    chooser.AnswerNext(QString::fromStdString(path));
    Run(kCsvFile);
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("listen.csv"));
    // The view's seven rows become three records under a header: each heading moves into the first
    // field of its figures, and the empty row between the series disappears. The umlauts in the
    // file name check that the path survives the chooser and the message.
    EXPECT_EQ(ReadCsv(ReadAllText(path)),
              (std::vector<std::vector<std::string>>{
                  {"Serie", "Name der Figur", "Katalogwert", "Meine Anzahl", "Doppelte", "Fehlt"},
                  {"1990 Nr.1 Alm", "Berta", "1.50 EUR", "", "", "X"},
                  {"1990 Nr.1 Alm", "Lotte", "1.50 EUR", "3 Stück", "2x doppelt", ""},
                  {"2021 Nr.1 Stall", "Erna", "1.50 EUR", "1 Stück", "", ""}}));
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Die CSV-Datei wurde erfolgreich erstellt unter " + path + "."});
}

TEST_F(ListenViewTest, ThePdfFileHoldsThePrintedPagesAndItsPlaceIsReported) {
    Open();
    const QString printed = QString::fromStdString(m_directory.File("gedruckt.pdf"));
    // The printed file serves as the pattern for the export. Questions() must still be 1 after
    // both commands, which shows that only kPrint asked for a printer.
    PdfPrinterChooser printer(printed);
    Run(kPrint);
    ScriptedFileChooser chooser;
    const std::string path = m_directory.File("liste.pdf");
    chooser.AnswerNext(QString::fromStdString(path));
    Run(kPdfFile);
    ASSERT_EQ(chooser.Requests().size(), 1u);
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("listen.pdf"));
    EXPECT_EQ(printer.Questions(), 1) << "no print dialog for the file";
    const QStringList pages = PdfPages(QString::fromStdString(path));
    EXPECT_EQ(pages, PdfPages(printed));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Kühe Alle Figuren zwischen 1981 und 2026")));
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Die PDF-Datei wurde erfolgreich erstellt unter " + path + "."});
}

TEST_F(ListenViewTest, ACsvOrPdfFileThatCannotBeWrittenSaysSo) {
    Open();
    ScriptedFileChooser chooser;
    const std::string csv = m_directory.File("listen.csv");
    const std::string pdf = m_directory.File("listen.pdf");
    // Answers are handed out in the order they were queued, so they must match the order of the
    // Run() calls.
    chooser.AnswerNext(QString::fromStdString(csv));
    chooser.AnswerNext(QString::fromStdString(pdf));
    // Made after Open() and the choosers, just before the writes that are meant to fail. Each of
    // the two commands must report its own path, and no success message may follow.
    const ScopedWriteRefusal full(ENOSPC);
    Run(kCsvFile);
    Run(kPdfFile);
    EXPECT_EQ(m_messages.Utf8Texts(),
              (std::vector<std::string>{"Die Datei \"" + csv + "\" kann nicht geschrieben werden.",
                                        "Die Datei \"" + pdf + "\" kann nicht geschrieben werden."}));
}

TEST_F(ListenViewTest, AFileThatCannotBeWrittenShowsNothing) {
    Open();
    ScriptedFileChooser chooser;
    chooser.AnswerNext(QString::fromStdString(m_directory.File("listen.html")));
    chooser.AnswerNext(QString::fromStdString(m_directory.File("listen.txt")));
    RecordingStarter starter;
    // Unlike CSV and PDF, the HTML and text commands stay silent when the file cannot be written:
    // both choosers are asked, but no browser starts and no message comes.
    const ScopedWriteRefusal readOnly(EACCES);
    Run(kHtmlPage);
    Run(kTextFile);
    EXPECT_EQ(chooser.Requests().size(), 2u);
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("listen.html"));
    EXPECT_TRUE(starter.started.empty());
    EXPECT_TRUE(m_messages.Texts().empty());
}

// Both list files go into a folder named with any letters, as the file system spells it.
class ListenViewFolderTest : public ListenViewTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ListenViewFolderTest, TakesTheListFiles) {
    Open();
    // The folder's name comes from the test parameter. Both paths are built from the same folder
    // object, so the files, the browser's argument and the message must all use the same spelling.
    const std::filesystem::path folder = m_directory.Path() / GetParam().name;
    std::filesystem::create_directories(folder);
    const std::string html = (folder / "listen.html").string();
    const std::string text = (folder / "listen.txt").string();
    ScriptedFileChooser chooser;
    chooser.AnswerNext(QString::fromStdString(html));
    chooser.AnswerNext(QString::fromStdString(text));
    const ScopedEnvironment browser("BROWSER", "testbrowser");
    RecordingStarter starter;
    Run(kHtmlPage);
    Run(kTextFile);
    EXPECT_TRUE(std::filesystem::is_regular_file(html));
    EXPECT_TRUE(std::filesystem::is_regular_file(text));
    const std::vector<Started> expected{{QStringLiteral("testbrowser"), {QString::fromStdString(html)}}};
    EXPECT_EQ(starter.started, expected);
    // Texts() holds Windows-1252, so the expected UTF-8 message is converted before the
    // comparison. Only the text file is reported; the page shows itself in the browser.
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{Cp1252FromUtf8(
                                      "Die Textdatei wurde erfolgreich erstellt unter " + text + ".")});
}

INSTANTIATE_TEST_SUITE_P(Names, ListenViewFolderTest, ::testing::ValuesIn(kNameCases), NameCaseLabel);

// No two controls of a dialog overlap.
void ExpectNoOverlap(const QWidget& dialog) {
    // Only direct children are compared, because the inner parts of a combo box naturally lie
    // within it. Their geometry is in the dialog's coordinates, which is why it can be held
    // against rect(). Starting b at a + 1 tests each pair once and no control against itself.
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int a = 0; a < controls.size(); ++a) {
        EXPECT_TRUE(dialog.rect().contains(controls[a]->geometry())) << a;
        for (int b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry())) << a << " " << b;
    }
}

TEST_F(ListenViewTest, CaptionListAndTotalsStackWithoutOverlapAtAnySize) {
    Open();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        m_frame.resize(size);
        // Lets pending layout events run, so that the geometry read next belongs to the new window
        // size.
        QCoreApplication::processEvents();
        const QRect caption = DlgItem<QWidget>(View(), 1021)->geometry();
        const QRect list = DlgItem<QWidget>(View(), 1001)->geometry();
        const QRect totals = DlgItem<QWidget>(View(), 1032)->geometry();
        EXPECT_LE(caption.bottom(), list.top());
        EXPECT_LE(list.bottom(), totals.top());
        EXPECT_LE(totals.bottom(), View()->height());
        EXPECT_EQ(list.width(), totals.width());
    }
    RunWithDialog<CListenAuswahlDlg>(m_frame, kDoppelte,
                                     [](CListenAuswahlDlg& dialog) { ExpectNoOverlap(dialog); });
    RunWithDialog<CListenOptionDlg>(m_frame, kOptions,
                                    [](CListenOptionDlg& dialog) { ExpectNoOverlap(dialog); });
}

} // namespace
} // namespace vitrino::test
