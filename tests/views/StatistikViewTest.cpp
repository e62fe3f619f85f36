/*
 * Fills a collection, opens the statistics view in the main frame and reads the results back from
 * its controls as plain strings. A figure counts by its number of copies: one is "Vorhanden", more
 * than one is "Doppelt" and none is "Fehlen". The same sample collection serves most tests, so a
 * change to it shifts the expected numbers in the chart, the list, the totals and the CSV file
 * together. Tests that need data add it before they open the view. Printing and saving run through
 * scripted choosers, so no dialog waits for a user.
 */
#include "res/CommandIds.h"
#include "support/PdfPrinterChooser.h"
#include "views/CStatistikView.h"

#include "controls/CCaptionBar.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CMarkupTextControl.h"
#include "controls/CPieChart.h"
#include "controls/CTotalsBar.h"
#include "model/RebuildTables.h"
#include "support/CsvReader.h"
#include "support/GuiTestHelpers.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "text/TextCodec.h"
#include "views/CMainFrame.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QCoreApplication>
#include <QImage>

#include <filesystem>

namespace vitrino::test {
namespace {

// Categories "Tiere" (three series, two of 2003), "Leer" (none) and "Autos" (one), and a series whose
// category is gone. Only "Hippos" has a picture that loads; the one of "Crocos" is missing.
class StatistikViewTest : public ViewTest {
protected:
    // The folder must exist before the picture is written. "fehlt.jpg" is deliberately not
    // written, which gives the case of a missing file. A constructor cannot use the ASSERT macros,
    // since they return from the function, so failures are reported with EXPECT.
    StatistikViewTest() {
        std::filesystem::create_directories(m_directory.Path() / "bilder");
        EXPECT_TRUE(WritePicture(m_directory.File("bilder/hippos.png")));
    }

    // A series keeps its number within the year in Anzahl, the field that holds the copies of a
    // figure. Year 2003 and number 7 appear in the list as "2003/7". AddObject gets neither value
    // nor the picture, so the series is saved again once they are set.
    std::int32_t AddSeries(const char* name, std::int32_t kategorie, int jahr, int nummer,
                           const char* bild = "") {
        VitrinoObject series = AddObject(TypSerie, name, kategorie);
        series.Jahr = jahr;
        series.Anzahl = nummer;
        series.SetPicture(bild);
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }

    // Series figures with one copy: one of Hippos and two of Crocos, 3 in all. With more: one each
    // of Hippos, Rennwagen and Waisen, 3. With none: one each of Hippos and Alt, 2. That makes the
    // 8 figures the panel reports, 6 of them owned.
    void AddCollection() {
        const std::int32_t tiere = AddObject(TypKategorie, "Tiere").Nummer;
        AddObject(TypKategorie, "Leer");
        const std::int32_t autos = AddObject(TypKategorie, "Autos").Nummer;
        // The series of "Tiere" are added in the reverse of their expected order, so a list that
        // kept the order of entry would fail.
        m_hippos = AddSeries("Hippos", tiere, 2003, 7, "hippos.png");
        const std::int32_t crocos = AddSeries("Crocos", tiere, 2003, 2, "fehlt.jpg");
        const std::int32_t alt = AddSeries("Alt", tiere, 1999, 5);
        const std::int32_t rennwagen = AddSeries("Rennwagen", autos, 2001, 3);
        const std::int32_t waisen = AddSeries("Waisen", 999, 1995, 1);
        for (const int anzahl : {1, 2, 0})
            AddFigure(m_hippos, anzahl, 100);
        // The variant and the slip have 5 and 3 copies. If they were counted, "Doppelt" would be 5
        // instead of 3.
        AddFigure(m_hippos, 5, 100, 0, TypVariante);
        AddFigure(m_hippos, 3, 100, 0, TypBeipackzettel);
        AddFigure(crocos, 1, 100);
        AddFigure(crocos, 1, 100);
        AddFigure(alt, 0, 100);
        AddFigure(rennwagen, 3, 100);
        AddFigure(waisen, 4, 100);
    }

    void Open() {
        OpenView(ViewNumber::Statistik);
        ASSERT_NE(View(), nullptr);
    }
    // Null until the statistics view is the active one. The accessors below dereference what they
    // find in it, so they may be used only after Open().
    CStatistikView* View() const { return qobject_cast<CStatistikView*>(m_frame.ActiveView()); }
    CGroupListCtrl& List() const { return *DlgItem<CGroupListCtrl>(View(), 1001); }
    const CPieChart& Chart() const { return *DlgItem<CPieChart>(View(), 1052); }
    // The control holds its text in code page 1252. It is converted so that it can be compared
    // with UTF-8 literals.
    std::string Panel() const {
        return Utf8FromCp1252(DlgItem<CMarkupTextControl>(View(), 1016)->WindowText());
    }

    // Reads the texts from the computed layout, not from painted pixels, and keeps the order of
    // the layout's rows.
    std::vector<std::string> Legend() const {
        std::vector<std::string> legend;
        for (const PieLegendRow& row : Chart().CurrentLayout().legend)
            legend.push_back(row.text.toStdString());
        return legend;
    }
    std::vector<std::string> Rows() const { return GroupListRows(List()); }
    std::vector<std::string> Totals() const { return TotalsTexts(*DlgItem<CTotalsBar>(View(), 1032)); }

    std::int32_t m_hippos = 0;
};

TEST_F(StatistikViewTest, ChartAndPanelCountSeriesFiguresOnlyWithoutVariantsOrAccessories) {
    AddCollection();
    Open();
    EXPECT_EQ(Utf8FromCp1252(DlgItem<CCaptionBar>(View(), 1021)->WindowText()), "Statistik aller Figuren");
    EXPECT_EQ(Chart().SliceCount(), 3);
    EXPECT_EQ(Legend(), (std::vector<std::string>{"Vorhanden: 3", "Doppelt: 3", "Fehlen: 2"}));
    // The 6 owned figures are the 3 single ones plus the 3 doubled ones, so the doubled figures
    // are counted in both numbers of that sentence.
    EXPECT_EQ(Panel(),
              "<strong>Figurenstatistik aller Kategorien</strong><br>Insgesamt sind <strong>8</strong> "
              "Serienfiguren in allen Kategorien im Programm erfasst.<br>Davon besitzen Sie zur Zeit "
              "<strong>6</strong> verschiedene Figuren, <strong>3</strong> davon mehrfach (doppelt). "
              "Ihnen fehlen zur Zeit noch <strong><red>2</red></strong> Figuren.");
}

TEST_F(StatistikViewTest, SeriesAreGroupedByCategoryInYearAndNumberOrderWithTheirTotals) {
    AddCollection();
    Open();
    // The numbers after a name are single, doubled and missing figures. An empty row separates two
    // groups, with none after the last. The groups stand in the order their categories were added,
    // not by name, and "Waisen" gets no row because its category does not exist.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<group>Tiere|||", "1999/5 Alt|0|0|1", "2003/2 Crocos|2|0|0",
                                                "2003/7 Hippos|1|1|1", "|||", "<group>Leer|||", "|||",
                                                "<group>Autos|||", "2001/3 Rennwagen|0|1|0"}));
    EXPECT_TRUE(List().IsGroupRow(5)) << "a category without series keeps its group";
    // Row 3 is Hippos, counting the group row as 0. The item data carries the object number of the
    // series.
    EXPECT_EQ(List().GetItemData(3), m_hippos);
    // The chart counts 3 doubled figures but the totals only 2, because the one of "Waisen" is
    // left out here. The series itself is still among the 5.
    EXPECT_EQ(Totals(), (std::vector<std::string>{"Gesamt: 5 Serien", "3", "2", "2"}))
        << "the series without category counts in the series only";
    const std::vector<std::string> titles{"Serienname", "Vorh.", "Dopp.", "Fehlt"};
    const ColumnAlign aligns[] = {ColumnAlign::Left, ColumnAlign::Right, ColumnAlign::Right,
                                  ColumnAlign::Right};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(List().GetColumnTitle(column), titles[column]);
        EXPECT_EQ(List().GetColumnFormat(column), aligns[column]);
    }
}

TEST_F(StatistikViewTest, OnlyLoadablePicturesGiveThumbnailsAndAMissingOneIsReported) {
    AddCollection();
    Open();
    // Guards the index below. Only one image is stored, so image numbers follow the loaded
    // pictures and not the rows: Hippos in row 3 has image 0, and -1 means no image.
    ASSERT_EQ(List().Images().size(), 1u);
    EXPECT_EQ(List().Images()[0].size(), QSize(16, 16));
    EXPECT_EQ(List().GetItemImage(3), 0) << "Hippos";
    EXPECT_EQ(List().GetItemImage(2), -1) << "Crocos";
    EXPECT_EQ(List().GetItemImage(1), -1) << "Alt";
    // Exactly one message: "Alt" has no picture name at all and must not be reported as missing.
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Fehler beim Laden des Bildes\n" + Utf8FromCp1252(GetBaseDirectory()) +
                                       "bilder/fehlt.jpg"});
}

TEST_F(StatistikViewTest, ThumbnailsAreMadeForTheListsScreenAtTheScreensRatio) {
    AddCollection();
    Open();
    test::ExpectOneThumbnailAtTheScreensRatio(List(), 16);
}

// Four figures with one copy each put the whole pie into the first slice, 4 of 4. This must be
// drawn as a full disc, with slice 0 giving its colour, while the two empty slices keep their
// legend rows.
TEST_F(StatistikViewTest, AllCountsOneGiveOneFullSliceAndNoDoublesOrMissing) {
    const std::int32_t kategorie = AddObject(TypKategorie, "Tiere").Nummer;
    const std::int32_t series = AddSeries("Hippos", kategorie, 2003, 1);
    for (int figure = 0; figure < 4; ++figure)
        AddFigure(series, 1, 100);
    Open();
    const PieLayout layout = Chart().CurrentLayout();
    EXPECT_TRUE(layout.fullDisc);
    EXPECT_EQ(layout.discSlice, 0);
    EXPECT_EQ(Legend(), (std::vector<std::string>{"Vorhanden: 4", "Doppelt: 0", "Fehlen: 0"}));
    // Only the parts that differ are searched for; the full wording is compared in the test of the
    // sample collection.
    EXPECT_NE(Panel().find("<strong>4</strong> verschiedene Figuren, <strong>0</strong> davon mehrfach"),
              std::string::npos);
    EXPECT_NE(Panel().find("<red>0</red>"), std::string::npos);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"<group>Tiere|||", "2003/1 Hippos|4|0|0"}));
}

TEST_F(StatistikViewTest, PrintingTitlesThePagesWithTheCaption) {
    AddCollection();
    Open();
    const QString path = QString::fromStdString(m_directory.File("statistik.pdf"));
    // The chooser is not passed to the frame. It must exist before the command runs, as it answers
    // the question for a printer with this PDF path.
    PdfPrinterChooser chooser(path);
    EXPECT_TRUE(m_frame.RouteCommand(command::Print));
    // Stops here if no printer was asked for, since the file read next would then not come from
    // this print.
    ASSERT_EQ(chooser.Questions(), 1);
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Statistik aller Figuren"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Seite 1/1")));
}

// The series list as a CSV file (one record per series, its category first) and as the PDF file of
// the printed pages, each from the "Statistik" menu.
TEST_F(StatistikViewTest, TheSeriesListIsSavedAsCsvAndPdf) {
    AddCollection();
    Open();
    const QString printed = QString::fromStdString(m_directory.File("gedruckt.pdf"));
    // The list is printed first to give a reference for the saved PDF file.
    PdfPrinterChooser printer(printed);
    EXPECT_TRUE(m_frame.RouteCommand(command::Print));
    ScriptedFileChooser chooser;
    const std::string csv = m_directory.File("statistik.csv");
    const std::string pdf = m_directory.File("statistik.pdf");
    // The answers are used up in the order they are queued, so the CSV path must come first, as
    // the CSV action is triggered first.
    chooser.AnswerNext(QString::fromStdString(csv));
    chooser.AnswerNext(QString::fromStdString(pdf));
    MenuAction(command::WriteCsv)->trigger();
    MenuAction(command::WritePdf)->trigger();
    ASSERT_EQ(chooser.Requests().size(), 2u);
    // These are the names the view suggests, which do not depend on the scripted answers.
    EXPECT_EQ(chooser.Requests()[0].fileName, QStringLiteral("statistik.csv"));
    EXPECT_EQ(chooser.Requests()[1].fileName, QStringLiteral("statistik.pdf"));
    // The category is repeated in each record instead of forming a group row. "Leer" has no series
    // and therefore no record, and "Waisen" is missing as it is in the list.
    EXPECT_EQ(ReadCsv(ReadAllText(csv)),
              (std::vector<std::vector<std::string>>{{"Kategorie", "Serienname", "Vorh.", "Dopp.", "Fehlt"},
                                                     {"Tiere", "1999/5 Alt", "0", "0", "1"},
                                                     {"Tiere", "2003/2 Crocos", "2", "0", "0"},
                                                     {"Tiere", "2003/7 Hippos", "1", "1", "1"},
                                                     {"Autos", "2001/3 Rennwagen", "0", "1", "0"}}));
    // The saved file must have the same pages as the print. The count of one question below shows
    // that saving did not ask for a printer again.
    EXPECT_EQ(PdfPages(QString::fromStdString(pdf)), PdfPages(printed));
    EXPECT_EQ(printer.Questions(), 1);
    const std::vector<std::string> messages = m_messages.Utf8Texts();
    // Opening the view has already reported the missing picture, so only the last two messages are
    // compared. The check also keeps size() - 2 from wrapping around, as size() is unsigned.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], "Die CSV-Datei wurde erfolgreich erstellt unter " + csv + ".");
    EXPECT_EQ(messages.back(), "Die PDF-Datei wurde erfolgreich erstellt unter " + pdf + ".");
}

TEST_F(StatistikViewTest, AnEmptyCollectionShowsEmptyFiguresAndNoRows) {
    Open();
    // With no figures the total is zero, so the legend must still appear with its three rows and
    // no share to compute from.
    EXPECT_EQ(Legend(), (std::vector<std::string>{"Vorhanden: 0", "Doppelt: 0", "Fehlen: 0"}));
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(Totals(), (std::vector<std::string>{"Gesamt: 0 Serien", "0", "0", "0"}));
}

// The controls stay in their places at the usual screen sizes; with VITRINO_SCREENSHOTS set, the
// view is saved there as PNG at each size.
TEST_F(StatistikViewTest, ControlsKeepTheirPlacesAtAnySize) {
    AddCollection();
    Open();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        m_frame.resize(size);
        // Resizing can leave layout work in the event queue. It has to be done before the
        // positions are read, or they could still be those of the previous size.
        QCoreApplication::processEvents();
        const QRect caption = DlgItem<QWidget>(View(), 1021)->geometry();
        const QRect chart = DlgItem<QWidget>(View(), 1052)->geometry();
        const QRect panel = DlgItem<QWidget>(View(), 1016)->geometry();
        const QRect list = DlgItem<QWidget>(View(), 1001)->geometry();
        const QRect totals = DlgItem<QWidget>(View(), 1032)->geometry();
        // QRect::bottom() is the last row inside the rectangle: a caption from 0 with height 20
        // ends at 19, and a chart starting at 20 passes.
        EXPECT_LE(caption.bottom(), chart.top());
        EXPECT_LE(chart.bottom(), panel.top());
        EXPECT_LE(chart.right(), list.left());
        EXPECT_LE(caption.bottom(), list.top());
        EXPECT_LE(list.bottom(), totals.top());
        EXPECT_EQ(list.width(), totals.width());
        // The panel and the totals bar end the left and right columns, so the lower of the two
        // decides whether everything fits the view.
        EXPECT_LE(std::max(panel.bottom(), totals.bottom()), View()->height());
        SaveScreenshotIfAsked(m_frame,
                              QStringLiteral("statistik-%1x%2").arg(size.width()).arg(size.height()));
    }
}

} // namespace
} // namespace vitrino::test
