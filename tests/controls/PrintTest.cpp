/*
 * Prints report and group lists to PDF files in a temporary folder and reads the text of the pages
 * back, to check paging, headers, totals, cell texts and error messages. A test that prints
 * creates a PdfPrinterChooser before it calls Print, because the chooser answers the printer
 * dialog, with a PDF path or a cancellation, and records the number of questions and the settings
 * asked for. WritePdf is given its path directly and asks nothing. The parameterised tests run the
 * same steps over different row counts and list classes.
 */
#include "controls/CGroupListCtrl.h"
#include "controls/CPrintJob.h"
#include "controls/CReportListCtrl.h"
#include "controls/CTotalsBar.h"
#include "support/PdfPrinterChooser.h"
#include "support/TestSupport.h"
#include "support/WriteRefusal.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

namespace vitrino::test {
namespace {

// A list of figures with three columns, optionally with a totals bar, printed to a PDF file.
class PrintTest : public ::testing::Test {
protected:
    // The bar is attached before the column count is set, so that the count reaches the bar too
    // and cell 0 exists when the total is written. Ask for totals once per test at most: a second
    // bar would destroy the first one while an earlier list still refers to it.
    void Fill(CReportListCtrl& list, int rows, bool withTotals) {
        if (withTotals) {
            m_totals = std::make_unique<CTotalsBar>();
            list.SetTotalsBar(m_totals.get());
        }
        list.SetColumnCount(3);
        list.SetColumn(0, "Figur", ColumnAlign::Left, 0);
        list.SetColumn(1, "Jahr", ColumnAlign::Right, 1);
        list.SetColumn(2, "Wert", ColumnAlign::Right, 1);
        for (int row = 0; row < rows; ++row) {
            const int index = list.InsertItem("Figur " + std::to_string(row + 1));
            // The years repeat after 30 rows: row 29 gets 2019 and row 30 gets 1990 again.
            list.SetItemText(index, 1, std::to_string(1990 + row % 30));
            list.SetItemText(index, 2, "1.50 EUR");
        }
        if (withTotals)
            m_totals->SetText(0, "Summe der Werte", false);
    }

    QString PdfPath() const { return QString::fromStdString(m_dir.File("liste.pdf")); }

    TempDir m_dir;
    // Owned by the fixture so that the bar outlives the lists, which are locals of the tests and
    // get only a plain pointer to it.
    std::unique_ptr<CTotalsBar> m_totals;
};

// PageHeader(2, 3) gives "Seite 2/3"; page counts from 1, so callers add 1 to their list index.
QString PageHeader(int page, int pages) {
    return QStringLiteral("Seite %1/%2").arg(page).arg(pages);
}

struct PagingCase {
    int rows;
    bool withTotals;
    int pages;
};

class PrintPagingTest : public PrintTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(PrintPagingTest, EveryPageIsHeadedWithItsNumberAndTheCount) {
    const PagingCase& paging = GetParam();
    CReportListCtrl list;
    Fill(list, paging.rows, paging.withTotals);
    PdfPrinterChooser chooser(PdfPath());
    // Fixes the page break at five rows, so the expected pages do not depend on fonts or paper
    // size.
    chooser.SetBodyRowsPerPage(5);

    ASSERT_TRUE(list.Print("Meine Sammlung"));

    const QStringList pages = PdfPages(PdfPath());
    // Must stop the test on a wrong count, because the checks below index the pages by the
    // expected number.
    ASSERT_EQ(pages.size(), paging.pages);
    for (int page = 0; page < paging.pages; ++page) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Meine Sammlung"))) << page;
        EXPECT_TRUE(pages[page].contains(PageHeader(page + 1, paging.pages))) << pages[page].toStdString();
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Figur"))) << "column titles on every page";
    }
    // The break falls exactly after the fifth row: rows 1 to 5 are on page 1, rows 6 to 10 on page
    // 2.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Figur 5")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Figur 6")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Figur 10")));
    EXPECT_EQ(pages.last().contains(QStringLiteral("Summe der Werte")), paging.withTotals);
    if (paging.withTotals) {
        EXPECT_FALSE(pages.last().contains(QStringLiteral("Figur 10")))
            << "the last page holds the totals only";
    }
}

// Ten rows at five to a page fill two pages exactly. With totals, page 2 has no room left for
// them, so they take a third page.
INSTANTIATE_TEST_SUITE_P(Pages, PrintPagingTest,
                         ::testing::Values(PagingCase{10, false, 2}, PagingCase{10, true, 3}));

TEST_F(PrintTest, ALongListPrintsEveryRowOnceOnNumberedPages) {
    CReportListCtrl list;
    Fill(list, 2000, true);
    PdfPrinterChooser chooser(PdfPath());

    ASSERT_TRUE(list.Print("Alle Figuren"));

    const QStringList pages = PdfPages(PdfPath());
    ASSERT_GT(pages.size(), 1);
    // The line break keeps the last word of a page apart from the first word of the next, which
    // the word boundaries below rely on.
    const QString all = pages.join(QLatin1Char('\n'));
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains(PageHeader(page + 1, static_cast<int>(pages.size())))) << page;
    // Without the word boundaries "Figur 1" would also be found in "Figur 10" or "Figur 1000", and
    // the count would not be 1.
    for (const int row : {1, 2, 999, 1000, 2000}) {
        const QRegularExpression figure(QStringLiteral("\\bFigur %1\\b").arg(row));
        EXPECT_EQ(all.count(figure), 1) << row;
    }
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Summe der Werte")));
}

// Print returns false in both cases, but at different points: the empty list fails before the
// dialog, even with a totals bar, the other one after a single question.
TEST_F(PrintTest, AnEmptyListOrACancelledDialogPrintsNothing) {
    CReportListCtrl empty;
    Fill(empty, 0, true);
    PdfPrinterChooser printTo(PdfPath());
    EXPECT_FALSE(empty.Print("Leer"));
    EXPECT_EQ(printTo.Questions(), 0) << "no dialog for an empty list";

    CReportListCtrl list;
    Fill(list, 3, false);
    // No path means that the dialog is cancelled. This chooser is created while printTo still
    // exists, and it is the one that gets the question.
    PdfPrinterChooser cancel(std::nullopt);
    EXPECT_FALSE(list.Print("Abgebrochen"));
    EXPECT_EQ(cancel.Questions(), 1);
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

TEST_F(PrintTest, TheDialogIsAskedForAListAtTheGivenSizeFittedToTheWidth) {
    CReportListCtrl list;
    Fill(list, 3, false);
    PdfPrinterChooser chooser(PdfPath());
    ASSERT_TRUE(list.Print("Liste", 0, 12));
    EXPECT_EQ(chooser.AskedSettings().dialogValue, 1);
    EXPECT_EQ(chooser.AskedSettings().fontSize, 12);
    EXPECT_EQ(chooser.AskedSettings().fitToWidth, 1);
}

TEST_F(PrintTest, AGroupListPrintsItsHeadingsAndCellsWithoutPrefixes) {
    CGroupListCtrl list;
    list.SetColumnCount(2);
    list.SetColumn(0, "Figur", ColumnAlign::Left, 0);
    list.SetColumn(1, "Anzahl", ColumnAlign::Right, 0);
    // Each row holds its cell texts, then its item data. The prefixes are written in mixed case on
    // purpose: they must be recognised and left out of the print in any of these spellings.
    list.SetRows({{{"<group>Alm (1990)", ""}, 0, ""},
                  {{"Berta", "<RED>0"}, 1, ""},
                  {{"Lotte & Co", "<Green>3"}, 2, ""}});
    PdfPrinterChooser chooser(PdfPath());

    ASSERT_TRUE(list.Print("Doppelte"));

    const QStringList pages = PdfPages(PdfPath());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Alm (1990)")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Lotte & Co")));
    EXPECT_FALSE(pages[0].contains(QLatin1Char('<'))) << pages[0].toStdString();
}

// "Als PDF speichern" gives the pages the printer gets from the dialog's A4 printer, without asking.
struct PdfCase {
    const char* label;
    bool groupList;
    int rows;
};

class PdfFileTest : public PrintTest, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(PdfFileTest, HoldsThePagesThePrinterGets) {
    std::unique_ptr<CReportListCtrl> list =
        GetParam().groupList ? std::make_unique<CGroupListCtrl>() : std::make_unique<CReportListCtrl>();
    Fill(*list, GetParam().rows, true);
    // Writes to rows 0 and 1, so each case needs at least two rows.
    if (GetParam().groupList) {
        list->SetItemText(0, 0, "<group>1990 Nr.1 Alm");
        list->SetItemText(1, 2, "<green>2x doppelt");
    }
    const QString printed = QString::fromStdString(m_dir.File("gedruckt.pdf"));
    PdfPrinterChooser chooser(printed);
    // The title is passed in a single-byte encoding, where 0xFC is "ü"; the page text below must
    // show it as "Kühe".
    ASSERT_TRUE(list->Print("K\xFChe Alle Figuren"));
    RecordingMessages messages;

    ASSERT_TRUE(list->WritePdf(PdfPath().toStdString(), "K\xFChe Alle Figuren"));

    // The one question comes from Print above; WritePdf must not add a second.
    EXPECT_EQ(chooser.Questions(), 1) << "no dialog for the file";
    const QStringList pages = PdfPages(PdfPath());
    EXPECT_EQ(pages, PdfPages(printed));
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Kühe Alle Figuren"))) << pages[0].toStdString();
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Summe der Werte")));
    EXPECT_TRUE(messages.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Lists, PdfFileTest,
                         ::testing::Values(PdfCase{"ReportList", false, 3}, PdfCase{"GroupList", true, 3},
                                           PdfCase{"LongGroupList", true, 400}),
                         [](const auto& info) { return std::string(info.param.label); });

// An empty list is not printed, but its PDF file shows what the list would hold: titles and totals.
TEST_F(PrintTest, AnEmptyListsPdfFileHoldsOnePageWithTheTitlesAndTotals) {
    CGroupListCtrl list;
    Fill(list, 0, true);
    ASSERT_TRUE(list.WritePdf(PdfPath().toStdString(), "Leer"));
    const QStringList pages = PdfPages(PdfPath());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Seite 1/1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Jahr")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Summe der Werte")));
}

// Makes the write fail in two ways, and each failure must return false and give one message of its
// own. The old content has to survive the first failure.
TEST_F(PrintTest, APdfFileThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
    CGroupListCtrl list;
    Fill(list, 3, false);
    RecordingMessages messages;
    WriteAllText(PdfPath().toStdString(), "alt");
    {
        // The refusal ends with this block, so the next attempt fails because its path is a folder
        // and not because of ENOSPC.
        const ScopedWriteRefusal full(ENOSPC);
        EXPECT_FALSE(list.WritePdf(PdfPath().toStdString(), "Liste"));
    }
    EXPECT_EQ(ReadAllText(PdfPath().toStdString()), "alt");
    EXPECT_FALSE(list.WritePdf(m_dir.Path().string(), "Liste")) << "a folder is no file";
    ASSERT_EQ(messages.Utf8Texts().size(), 2u);
    EXPECT_EQ(messages.Utf8Texts()[0],
              "Die Datei \"" + PdfPath().toStdString() + "\" kann nicht geschrieben werden.");
    EXPECT_TRUE(messages.Utf8Texts()[1].find("ist keine gewöhnliche Datei") != std::string::npos);
}

} // namespace
} // namespace vitrino::test
