/*
 * Drives the search dialog with simulated keys and clicks and reads its result list back as text.
 * A search takes the text of the field, fills the list and stores the text in the settings file,
 * where the next dialog picks it up on construction. Closing the dialog yields an object number or
 * -1. The last test goes through the main frame, where the dialog is modal, so a timer has to
 * operate it from inside the dialog's own event loop.
 */
#include "views/CSuchenDlg.h"

#include "model/RebuildTables.h"
#include "res/CommandIds.h"
#include "startup/CEinstellungsDatei.h"
#include "support/GuiTestHelpers.h"
#include "support/TallyFixture.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/CSerieView.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vitrino::test {
namespace {

// A category "Wichtel" with the series "Waldwichtel" and "Pilzwichtel", and the figure "Pilzsammler"
// of "Waldwichtel".
class SuchenDlgTest : public TallyTest {
protected:
    SuchenDlgTest() {
        const std::int32_t category = AddObject(TypKategorie, "Wichtel").Nummer;
        m_series = AddObject(TypSerie, "Waldwichtel", category).Nummer;
        m_otherSeries = AddObject(TypSerie, "Pilzwichtel", category).Nummer;
        // AddFigure takes no name, so the figure is loaded again by its number and renamed. The
        // tables are rebuilt last, after the final names are saved.
        m_figure = AddFigure(m_series, 1, 100).Nummer;
        VitrinoObject figure;
        EXPECT_TRUE(figure.LoadByNummer(m_figure));
        figure.SetName("Pilzsammler");
        EXPECT_TRUE(figure.Save());
        RebuildTables();
    }

    static QLineEdit& Field(const CSuchenDlg& dialog) { return *DlgItem<QLineEdit>(&dialog, 1045); }
    static CObjektListe& Results(const CSuchenDlg& dialog) { return *DlgItem<CObjektListe>(&dialog, 1001); }
    static void Click(const CSuchenDlg& dialog, int buttonId) {
        QTest::mouseClick(DlgItem<QPushButton>(&dialog, buttonId), Qt::LeftButton);
    }
    // The second column names the parent: the series for a figure, the category for a series.
    static std::vector<std::string> Rows(const CObjektListe& list) {
        std::vector<std::string> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItemText(row, 0) + " | " + list.GetItemText(row, 1));
        return rows;
    }
    // Clears the field first, so the text replaces what was remembered. An empty text sends no
    // keys and leaves the field empty.
    static void Type(CSuchenDlg& dialog, const char* text) {
        Field(dialog).clear();
        QTest::keyClicks(&Field(dialog), QString::fromUtf8(text));
    }

    std::int32_t m_series = 0, m_otherSeries = 0, m_figure = 0;
};

TEST_F(SuchenDlgTest, FindsSeriesAndFiguresAndRemembersTheText) {
    // Must be stored before the dialog is constructed, as the field is filled from the settings at
    // that point.
    CEinstellungsDatei().Set(settings::SuchText, "wald");
    CSuchenDlg dialog;
    dialog.show();
    EXPECT_EQ(Field(dialog).text(), QStringLiteral("wald"));
    EXPECT_EQ(Results(dialog).GetItemCount(), 0); // the last search's results are not kept
    EXPECT_EQ(Field(dialog).selectedText(), QStringLiteral("wald")); // typing replaces it

    Type(dialog, "Pilz");
    Click(dialog, 1047);
    // "Pilz" finds one figure and one series, so both kinds share the list.
    EXPECT_EQ(Rows(Results(dialog)),
              (std::vector<std::string>{"Pilzsammler | Waldwichtel", "Pilzwichtel | Wichtel"}));
    EXPECT_EQ(CEinstellungsDatei().Get(settings::SuchText), "Pilz");

    // Enter in the field searches too: "Suchen" is the default button.
    Type(dialog, "waldw");
    // The capital W of "Waldwichtel" is found with a small one, so case does not matter. The
    // search must leave the dialog open, although Enter often closes one.
    QTest::keyClick(&Field(dialog), Qt::Key_Return);
    EXPECT_EQ(Rows(Results(dialog)), std::vector<std::string>{"Waldwichtel | Wichtel"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(CSuchenDlg().Result(), -1);
    // The temporary dialog lives until the end of the full expression, so the field is still there
    // when its text is read. It was never shown, so the constructor alone loads the text.
    EXPECT_EQ(Field(CSuchenDlg()).text(), QStringLiteral("waldw"));
}

TEST_F(SuchenDlgTest, AnEmptyTextClearsTheListAndIsNotRemembered) {
    CEinstellungsDatei().Set(settings::SuchText, "wald");
    CSuchenDlg dialog;
    // Searches for the remembered "wald" without typing. Only the series matches: its figure
    // "Pilzsammler" is not found through the name of its series.
    Click(dialog, 1047);
    ASSERT_EQ(Results(dialog).GetItemCount(), 1);
    Type(dialog, "");
    Click(dialog, 1047);
    EXPECT_EQ(Results(dialog).GetItemCount(), 0);
    // The empty search must leave the stored text alone, and it shows no message either.
    EXPECT_EQ(CEinstellungsDatei().Get(settings::SuchText), "wald");
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(SuchenDlgTest, TheFieldTakesAtMostOneHundredCharacters) {
    CSuchenDlg dialog;
    Type(dialog, std::string(101, 'x').c_str());
    EXPECT_EQ(Field(dialog).text().size(), 100);
}

TEST_F(SuchenDlgTest, AnzeigenReturnsTheSelectedObjectOrNone) {
    CSuchenDlg withoutSelection;
    Type(withoutSelection, "Pilz");
    Click(withoutSelection, 1047);
    // Closing with OK but no selection still counts as accepted. A caller therefore has to check
    // Result() for -1 as well as the dialog's own result.
    Click(withoutSelection, IDOK);
    EXPECT_EQ(withoutSelection.result(), QDialog::Accepted);
    EXPECT_EQ(withoutSelection.Result(), -1);

    CSuchenDlg withSelection;
    withSelection.show();
    Type(withSelection, "Pilz");
    Click(withSelection, 1047);
    // The row is found by the object number in its item data, so the search has to fill the list
    // first.
    Results(withSelection).SelectOnly(Results(withSelection).FindItemByData(m_otherSeries));
    Click(withSelection, IDOK);
    EXPECT_EQ(withSelection.Result(), m_otherSeries);

    CSuchenDlg cancelled;
    Click(cancelled, IDCANCEL);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.Result(), -1);
}

TEST_F(SuchenDlgTest, ADoubleClickedFigureOpensItsSeriesWithTheFigureSelected) {
    CMainFrame frame(CreateView);
    frame.resize(1024, 768);
    frame.show();
    ASSERT_TRUE(frame.SetView(ViewNumber::Hauptmenue, -1));

    // Acts in the modal dialog once it is open; whatever goes wrong, the dialog is closed.
    bool answered = false;
    // The search command returns only after the dialog is closed. The timer is started before it
    // and fires while the dialog runs.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CSuchenDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || answered)
            return;
        // Set before acting, so that a later tick does not operate the dialog a second time.
        answered = true;
        Type(*dialog, "sammler");
        Click(*dialog, 1047);
        CObjektListe& results = Results(*dialog);
        QAbstractItemView* report = ShownItemView(results);
        // The name is found by its ending, "sammler" in "Pilzsammler". Clicking needs a shown view
        // and exactly this one row.
        if (report && results.GetItemCount() == 1) {
            // The height is the middle of the first row, in the coordinates of the viewport, which
            // is also the widget that receives the clicks.
            const QPoint row(20, report->visualRect(report->model()->index(0, 0)).center().y());
            QTest::mouseClick(report->viewport(), Qt::LeftButton, {}, row);
            QTest::mouseDClick(report->viewport(), Qt::LeftButton, {}, row);
        }
        // A dialog still open here would keep the command from returning and hang the test, so it
        // is closed and the failure recorded.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the double click did not open the result";
            dialog->reject();
        }
    });
    poll.start(10);
    frame.RouteCommand(command::Search);
    ASSERT_TRUE(answered);
    ASSERT_EQ(frame.CurrentViewNumber(), ViewNumber::Serie);
    auto* view = qobject_cast<CSerieView*>(frame.ActiveView());
    ASSERT_NE(view, nullptr);
    // The result is a figure, but the view opened is that of its series, so both numbers have to
    // arrive.
    EXPECT_EQ(view->CurrentSeries(), m_series);
    EXPECT_EQ(view->CurrentFigure(), m_figure);
}

} // namespace
} // namespace vitrino::test
