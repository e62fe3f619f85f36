/*
 * Follows automatic backups from their creation on closing the main window to their restoration
 * through the dialog. Closing makes a copy only if the data changed, and the copy's name comes
 * from the clock, which the tests set to get known names. The dialog tests then create copies
 * directly, pick one from the list and compare the overview's categories before and after.
 */
#include "views/CAutoSicherungenDlg.h"

#include "interchange/AutoSicherung.h"
#include "res/CommandIds.h"
#include "support/GuiTestHelpers.h"
#include "support/TallyFixture.h"
#include "support/ViewFixture.h"
#include "text/TextCodec.h"
#include "views/CHauptmenueView.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/ViewFactory.h"

#include <QMenuBar>
#include <QPushButton>

#include <filesystem>
#include <memory>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

constexpr int kList = 1001;
// 1 and 2 are the usual Windows values of IDOK and IDCANCEL.
constexpr int kRestore = 1;
constexpr int kClose = 2;
constexpr int kCategories = 1004; // the overview's category list

// A category with a series of two figures; the frame opened afterwards, as a program started on that
// collection, with the overview shown. The clock stands at 15.12.2026 12:00:00.
class AutoSicherungenTest : public TallyTest {
protected:
    AutoSicherungenTest() {
        const std::int32_t category = AddObject(TypKategorie, "Wichtel").Nummer;
        m_series = AddObject(TypSerie, "Waldwichtel", category).Nummer;
        AddFigure(m_series, 0, 150);
        AddFigure(m_series, 1, 200);
        // The tables have to be current before the frame opens the overview.
        RebuildTables();
        m_frame = std::make_unique<CMainFrame>(CreateView);
        m_frame->resize(1024, 768);
        m_frame->show();
        EXPECT_TRUE(m_frame->SetView(ViewNumber::Hauptmenue, -1));
    }

    // Delivers posted events as well, so that work a command has put off is done before the test
    // looks at the result.
    void Run(int commandId) {
        m_frame->RouteCommand(commandId);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Needs the overview as the active view. The list holds Windows-1252 text, converted here to
    // compare with UTF-8 literals.
    std::vector<std::string> Categories() const {
        const auto* list = DlgItem<CObjektListe>(m_frame->ActiveView(), kCategories);
        std::vector<std::string> names;
        for (int row = 0; row < list->GetItemCount(); ++row)
            names.push_back(Utf8FromCp1252(list->GetItemText(row, 0)));
        return names;
    }

    // Joins the first three columns, date, time and size, so that one string describes a whole
    // row.
    static std::vector<std::string> Rows(const CReportListCtrl& list) {
        std::vector<std::string> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(Utf8FromCp1252(list.GetItemText(row, 0) + "|" + list.GetItemText(row, 1) + "|" +
                                          list.GetItemText(row, 2)));
        return rows;
    }

    std::int32_t m_series = 0;
    // Held by pointer so that it can be created after the collection is filled and destroyed
    // within a test.
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(AutoSicherungenTest, ClosingAfterACountLeavesACopyOfTheCountedData) {
    ASSERT_TRUE(m_frame->SetView(ViewNumber::Serie, m_series));
    Run(command::AllFiguresPlusOne);
    m_frame->close();

    const std::vector<AutoBackup> backups = ListAutoBackups();
    ASSERT_EQ(backups.size(), 1u);
    // The name is the fixture's clock time, 15.12.2026 12:00:00, as year, month, day and then
    // time.
    EXPECT_EQ(backups[0].name, "vitrino-20261215-120000.dat");
    // Byte equality with the data file shows that the copy already contains the count just made.
    EXPECT_EQ(ReadAllBytes(AutoBackupDirectory() + backups[0].name), ReadAllBytes(m_dataFile));
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(AutoSicherungenTest, ClosingWithoutAChangeLeavesNoCopy) {
    ASSERT_TRUE(m_frame->SetView(ViewNumber::Serie, m_series));
    m_frame->close();
    // Destroying the frame must not make a copy either; not even the directory may come into
    // being.
    m_frame.reset();
    EXPECT_FALSE(fs::exists(AutoBackupDirectory()));
}

TEST_F(AutoSicherungenTest, TheProgramMenuOffersTheListOfTheBackups) {
    QAction* entry = nullptr;
    for (QAction* action : CommandActions(m_frame->menuBar()))
        if (CommandIdOf(action) == command::AutoBackups)
            entry = action;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text().toStdString(), "&Automatische Sicherungen…");
    // Enabled states are refreshed on request, so this has to precede the check.
    m_frame->UpdateCommandStates();
    EXPECT_TRUE(entry->isEnabled());

    QMenu* programm = m_frame->menuBar()->actions().at(0)->menu();
    // popup returns at once, whereas exec would block the test until the menu closes.
    programm->popup(m_frame->mapToGlobal(QPoint(10, 30)));
    ShowAndSettle(*programm);
    SaveScreenshotIfAsked(*programm, QStringLiteral("auto-sicherungen-menu"));
    programm->hide();
}

// Two copies, the newer one after a change: the list shows them newest first, and restoring the
// older one after the question brings its data back into the overview.
TEST_F(AutoSicherungenTest, TheDialogListsTheCopiesAndRestoresTheChosenOne) {
    m_clock.Set({14, 12, 2026}, {9, 5, 7});
    ASSERT_EQ(MakeAutoBackup(10), 1);
    // Added between the two copies, so the older one lacks "Neu" and a restore becomes visible.
    AddObject(TypKategorie, "Neu");
    m_clock.Set({15, 12, 2026}, {18, 30, 0});
    ASSERT_EQ(MakeAutoBackup(10), 1);
    // Gives the newer copy a known size: 3 * 1024 * 304 bytes are 933888, shown as 912 KB. The
    // older copy, which gets restored, stays untouched.
    fs::resize_file(AutoBackupDirectory() + "vitrino-20261215-183000.dat", 3 * 1024 * 304);
    RebuildTables();
    // "Neu" was added behind the frame's back, so the tables and then the view are refreshed
    // before the overview is read.
    qobject_cast<CHauptmenueView*>(m_frame->ActiveView())->ReloadAll();
    ASSERT_EQ(Categories(), (std::vector<std::string>{"Wichtel", "Neu"}));

    // One answer for each round of the loop below: No first, then Yes.
    m_messages.AnswerNext(IDNO);
    m_messages.AnswerNext(IDYES);
    int shown = 0;
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        RunWithDialog<CAutoSicherungenDlg>(*m_frame, command::AutoBackups, [&](CAutoSicherungenDlg& dialog) {
            auto* list = DlgItem<CReportListCtrl>(&dialog, kList);
            EXPECT_EQ(Rows(*list),
                      (std::vector<std::string>{"15.12.2026|18:30:00|912 KB", "14.12.2026|09:05:07|2 KB"}));
            EXPECT_EQ(list->FirstSelected(), 0);
            // With the closing button as default, pressing Enter does not start a restore.
            EXPECT_TRUE(DlgItem<QPushButton>(&dialog, kClose)->isDefault());
            if (shown++ == 0)
                SaveScreenshotIfAsked(dialog, QStringLiteral("auto-sicherungen-dialog"));
            list->SelectOnly(1);
            Click(dialog, kRestore);
            // After No the dialog stays open for another choice; after Yes it closes.
            EXPECT_EQ(dialog.isVisible(), !confirmed);
        });
    }
    // The question of each round, and then the report of the successful restore.
    ASSERT_EQ(m_messages.Texts().size(), 3u);
    EXPECT_EQ(
        m_messages.Utf8Texts()[0],
        "Möchten Sie die automatische Sicherung vom 14.12.2026, 09:05:07 Uhr wiederherstellen?\nAlle Daten "
        "im Programm werden dabei durch die gesicherten Daten ersetzt. Die jetzigen Daten werden vorher als "
        "Sicherheitskopie „vitrino-sicherheitskopie.dat“ im Ordner „daten“ aufbewahrt.");
    EXPECT_EQ(m_messages.Styles()[0].defaultAnswer, IDNO);
    EXPECT_EQ(m_messages.Utf8Texts()[2], "1 Datei(en) wurden erfolgreich wiederhergestellt.");
    // "Neu" is gone, so the overview shows the older copy's data without a reload by the test.
    EXPECT_EQ(Categories(), std::vector<std::string>{"Wichtel"});
    EXPECT_TRUE(fs::exists(m_directory.File("daten/vitrino-sicherheitskopie.dat")));
}

TEST_F(AutoSicherungenTest, WithoutCopiesNothingCanBeRestored) {
    // Built directly rather than through the command, with no copy made before.
    CAutoSicherungenDlg dialog;
    ShowAndSettle(dialog);
    EXPECT_EQ(DlgItem<CReportListCtrl>(&dialog, kList)->GetItemCount(), 0);
    EXPECT_FALSE(DlgItem<QPushButton>(&dialog, kRestore)->isEnabled());
}

} // namespace
} // namespace vitrino::test
