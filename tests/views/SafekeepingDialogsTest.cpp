/*
 * Drives the dialogs for backup, restore and take-over through their real fields and buttons, then
 * checks the messages, the remembered directory and the files written. SafekeepingDialogsTest
 * opens the dialogs on their own over a collection of one category and a temporary backup
 * directory. SafekeepingCommandsTest adds a main frame and starts the same dialogs by menu
 * command, to see that the overview follows. The backup setting links the dialogs: a successful
 * backup writes it, and the restore dialog offers it as its directory.
 */
#include "views/CSicherungsDlg.h"
#include "views/CTauschDlg.h"
#include "views/CUebernahme10Dlg.h"

#include "controls/CCaptionBar.h"
#include "startup/CEinstellungsDatei.h"
#include "support/GuiTestHelpers.h"
#include "support/NameCases.h"
#include "support/ScriptedFileChooser.h"
#include "support/TallyFixture.h"
#include "support/ViewFixture.h"
#include "text/TextCodec.h"
#include "views/CHauptmenueView.h"
#include "views/CListenAuswahlDlg.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>
#include <functional>
#include <memory>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

// The backup, restore and take-over dialogs share these control numbers, so the helpers below
// serve all three.
constexpr int kDirectoryEdit = 1020;
constexpr int kDirectoryButton = 1050;
constexpr int kOk = 1;
constexpr int kCancel = 2;

// Kept in UTF-8, so it is compared with Utf8Texts() and not with Texts().
const std::string kCopyError =
    "Beim Kopieren ist ein Fehler aufgetreten. Eventuell ist das angegebene Verzeichnis "
    "nicht korrekt. Bitte geben Sie ein gültiges Verzeichnis ein und versuchen Sie es "
    "erneut.";

QLineEdit* DirectoryOf(const QWidget& dialog) {
    return DlgItem<QLineEdit>(&dialog, kDirectoryEdit);
}

// Replaces the offered directory as a user would. Without selectAll the keys would be added to the
// text already in the field.
void TypeDirectory(const QWidget& dialog, const std::string& directory) {
    QLineEdit* edit = DirectoryOf(dialog);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(directory));
}

// Shows a dialog as the user gets it: active, so that the focus can move.
void ShowActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    // Activation is asynchronous, and hasFocus() stays false for the widgets of a window that is
    // not active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// A collection of one category and a backup directory beside it; the data file's tables as at start.
class SafekeepingDialogsTest : public TallyTest {
protected:
    // Exactly one object is stored, which the restore test relies on when it counts the objects at
    // the end.
    SafekeepingDialogsTest() { AddObject(TypKategorie, "Vorhanden"); }

    // Has no slash at the end. The backup dialog adds one before it stores the setting, so tests
    // can tell a setting they wrote from one the dialog wrote.
    std::string Backup() const { return m_backup.Path().string(); }
    std::string BackupSetting() const { return CEinstellungsDatei().Get(settings::Backup); }

    TempDir m_backup;
};

// The directory is typed without a final slash, and both the message and the setting show it with
// one. Here OK is the default button, whereas the restore dialog has Cancel.
TEST_F(SafekeepingDialogsTest, BackupOffersTheLastDirectoryAndRemembersTheNewOne) {
    CEinstellungsDatei().Set(settings::Backup, "/alt/sicherung/");
    CDatenSichernDlg dialog;
    ShowActive(dialog);
    EXPECT_EQ(DirectoryOf(dialog)->text().toStdString(), "/alt/sicherung/");
    EXPECT_TRUE(DlgItem<QPushButton>(&dialog, kOk)->isDefault());

    TypeDirectory(dialog, Backup());
    Click(dialog, kOk);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"1 Datei(en) wurden erfolgreich gesichert nach " + Backup() + "/."});
    EXPECT_EQ(BackupSetting(), Backup() + "/");
    EXPECT_TRUE(fs::exists(m_backup.Path() / "vitrino.dat"));
}

// A backup folder named with any letters, chosen with the "..." button, is backed up into, remembered
// and offered again as it is.
class BackupFolderNameTest : public SafekeepingDialogsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(BackupFolderNameTest, IsOfferedAgainAsItWasTyped) {
    const fs::path folder = m_backup.Path() / GetParam().name;
    fs::create_directories(folder);
    {
        // The inner scope ends the backup dialog and its chooser before the restore dialog is
        // built, so the directory can reach the second dialog only through the stored setting.
        CDatenSichernDlg backup;
        ShowActive(backup);
        ScriptedFileChooser chooser;
        // The folder goes in through the chooser and not by key clicks, so the name reaches the
        // field exactly as the file system has it.
        chooser.AnswerNext(QString::fromStdString(folder.string()));
        Click(backup, kDirectoryButton);
        Click(backup, kOk);
        ASSERT_EQ(backup.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(fs::is_regular_file(folder / "vitrino.dat"));
    CDatenRestoreDlg restore;
    // The restore dialog is not even shown: its field is filled on construction, with the slash
    // the backup added.
    EXPECT_EQ(DirectoryOf(restore)->text(), QString::fromStdString(folder.string() + "/"));
}

INSTANTIATE_TEST_SUITE_P(Names, BackupFolderNameTest, ::testing::ValuesIn(kNameCases), NameCaseLabel);

// The "..." button beside the field chooses the folder in a dialog, in each of the three dialogs.
TEST_F(SafekeepingDialogsTest, TheFolderCanBeChosenInsteadOfTyped) {
    // The field starts with a different directory, so the chosen one can be told from the one
    // offered.
    CEinstellungsDatei().Set(settings::Backup, Backup());
    const std::vector<std::function<std::unique_ptr<QDialog>()>> dialogs{
        [] { return std::make_unique<CDatenSichernDlg>(); },
        [] { return std::make_unique<CDatenRestoreDlg>(); },
        [] { return std::make_unique<CUebernahme10Dlg>(); }};
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        ScriptedFileChooser chooser;
        // Two answers are queued for two clicks: first a folder, then nullopt, which stands for a
        // cancelled chooser.
        chooser.AnswerNext(QStringLiteral("/gewählt/ordner"));
        chooser.AnswerNext(std::nullopt);
        Click(*dialog, kDirectoryButton);
        EXPECT_EQ(DirectoryOf(*dialog)->text(), QStringLiteral("/gewählt/ordner"));
        Click(*dialog, kDirectoryButton); // cancelled: the field keeps its text
        EXPECT_EQ(DirectoryOf(*dialog)->text(), QStringLiteral("/gewählt/ordner"));
        // Both clicks must have asked. Otherwise the unchanged text after the second one would
        // prove nothing, and index 0 below might not exist.
        ASSERT_EQ(chooser.Requests().size(), 2u);
        EXPECT_EQ(chooser.Requests()[0].kind, FileRequest::Kind::Directory);
    }
}

TEST_F(SafekeepingDialogsTest, AFailedBackupStaysOpenWithTheFocusInTheDirectory) {
    CEinstellungsDatei().Set(settings::Backup, "/alt/");
    CDatenSichernDlg dialog;
    ShowActive(dialog);
    // This subdirectory is never created, which makes the copy fail.
    TypeDirectory(dialog, Backup() + "/fehlt");
    // The focus is put on OK first, so that finding it in the directory field afterwards shows
    // that the dialog moved it there.
    DlgItem<QPushButton>(&dialog, kOk)->setFocus();

    Click(dialog, kOk);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kCopyError});
    EXPECT_TRUE(DirectoryOf(dialog)->hasFocus());
    // The setting is written only after a successful copy: the failed path does not replace
    // "/alt/".
    EXPECT_EQ(BackupSetting(), "/alt/");
}

TEST_F(SafekeepingDialogsTest, CancelCopiesNothingAndKeepsTheSetting) {
    // Stored without the final slash. Had a cancelled dialog saved its directory in the way a
    // backup does, the comparison at the end would find an added slash.
    CEinstellungsDatei().Set(settings::Backup, Backup());
    for (const auto& make : std::vector<std::function<std::unique_ptr<QDialog>()>>{
             [] { return std::make_unique<CDatenSichernDlg>(); },
             [] { return std::make_unique<CDatenRestoreDlg>(); }}) {
        const std::unique_ptr<QDialog> dialog = make();
        ShowActive(*dialog);
        Click(*dialog, kCancel);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    EXPECT_TRUE(fs::is_empty(m_backup.Path()));
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(BackupSetting(), Backup());
}

// Backs up one category, adds a second and restores, so the data file must go from two objects
// back to one. In between, Return in the directory field has to cancel, because restoring replaces
// the present data.
TEST_F(SafekeepingDialogsTest, RestoreHasCancelAsItsDefaultAndRestoresOnOk) {
    CEinstellungsDatei().Set(settings::Backup, Backup() + "/");
    CDatenSichernDlg backup;
    ShowActive(backup);
    Click(backup, kOk);
    ASSERT_EQ(backup.result(), QDialog::Accepted);
    AddObject(TypKategorie, "Nach der Sicherung");
    // Drops the backup's success message, so the checks below see only what the restore dialog
    // says.
    m_messages.Clear();

    CDatenRestoreDlg restore;
    ShowActive(restore);
    EXPECT_EQ(DirectoryOf(restore)->text().toStdString(), Backup() + "/");
    EXPECT_TRUE(DlgItem<QPushButton>(&restore, kCancel)->isDefault());
    // Return in a line edit presses the dialog's default button, so this goes through Cancel
    // without a click on it.
    QTest::keyClick(DirectoryOf(restore), Qt::Key_Return);
    EXPECT_EQ(restore.result(), QDialog::Rejected) << "Enter means Abbrechen";
    EXPECT_TRUE(m_messages.Texts().empty());

    // The same dialog is shown a second time after the rejection and must still restore from the
    // directory in its field.
    ShowActive(restore);
    Click(restore, kOk);
    EXPECT_EQ(restore.result(), QDialog::Accepted);
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"1 Datei(en) wurden erfolgreich wiederhergestellt."});
    VitrinoObject object;
    int objects = 0;
    // Counts what the data file now holds: 1 means that "Nach der Sicherung" is gone, 2 would mean
    // that nothing was restored.
    while (object.LoadNext(false))
        ++objects;
    EXPECT_EQ(objects, 1);
}

// Only the dialog itself is tested. OK accepts a path that the test has not created, and the
// caller fetches it with GetVerzeichnis.
TEST_F(SafekeepingDialogsTest, TakeOverDialogOffersAFolderOfTheHome) {
    CUebernahme10Dlg dialog;
    ShowActive(dialog);
    EXPECT_EQ(DirectoryOf(dialog)->text(), QDir::homePath() + QStringLiteral("/vitrino"))
        << "a folder of the home, not a drive letter";
    EXPECT_EQ(DirectoryOf(dialog)->maxLength(), 300);
    TypeDirectory(dialog, "/home/sammler/vitrino");
    Click(dialog, kOk);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetVerzeichnis(), "/home/sammler/vitrino");
}

// Every text of the small dialogs is shown whole at the dialog font: no label is cut off. Their heading
// is a caption bar in its own light yellow; only the views and the search dialog colour theirs blue.
TEST_F(SafekeepingDialogsTest, EveryTextFitsUnderALightYellowCaptionBar) {
    const std::vector<std::function<std::unique_ptr<QDialog>()>> dialogs = {
        [] { return std::make_unique<CDatenSichernDlg>(); },
        [] { return std::make_unique<CDatenRestoreDlg>(); },
        [] { return std::make_unique<CUebernahme10Dlg>(); },
        [] { return std::make_unique<CListenAuswahlDlg>(ListenOptionen{}, std::string()); },
        [] { return std::make_unique<CListenOptionDlg>(ListenOptionen{}); },
        [] { return std::make_unique<CTauschDlg>(); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        // The layout must be settled before widths and heights are compared, as the labels get
        // their final geometry from it.
        ShowAndSettle(*dialog);
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            // Compares the height the text needs at the label's present width, line breaks
            // included, with the height the label has.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            EXPECT_TRUE(dialog->rect().contains(label->geometry()));
        }
        auto* caption = DlgItem<CCaptionBar>(dialog.get(), 1021);
        ASSERT_NE(caption, nullptr);
        EXPECT_LE(caption->sizeHint().width(), caption->width());
        // The pixel lies in the second column from the right and the second row from the top,
        // where it meets the bar's ground and not its text.
        EXPECT_EQ(Screenshot(*caption).pixelColor(caption->width() - 2, 1), QColor(255, 255, 192));
        SaveScreenshotIfAsked(*dialog, dialog->windowTitle());
    }
}

// The commands of the menu "Programm" run the dialogs from the main frame and the overview, and the
// overview shows what they brought.
class SafekeepingCommandsTest : public SafekeepingDialogsTest {
protected:
    // The base class has already stored "Vorhanden". The tables are rebuilt from the data file
    // before the overview opens, so the category is in its list from the start.
    SafekeepingCommandsTest() : m_frame(CreateView) {
        m_frame.resize(1024, 768);
        m_frame.show();
        RebuildTables();
        EXPECT_TRUE(m_frame.SetView(ViewNumber::Hauptmenue, -1));
    }

    // Reads the names from the overview's list as shown, not from the data file, so a view that
    // failed to refresh is noticed. The list holds Cp1252; the result is UTF-8 for plain
    // comparison.
    std::vector<std::string> Categories() const {
        const auto* list = DlgItem<CObjektListe>(m_frame.ActiveView(), 1004);
        std::vector<std::string> names;
        for (int row = 0; row < list->GetItemCount(); ++row)
            names.push_back(Utf8FromCp1252(list->GetItemText(row, 0)));
        return names;
    }

    CMainFrame m_frame;
};

TEST_F(SafekeepingCommandsTest, RestoreShowsTheRestoredCategories) {
    // The lambda acts as the user inside the dialog that command 32888 opens.
    RunWithDialog<CDatenSichernDlg>(m_frame, 32888, [&](CDatenSichernDlg& dialog) {
        TypeDirectory(dialog, Backup());
        Click(dialog, kOk);
    });
    ASSERT_TRUE(fs::exists(m_backup.Path() / "vitrino.dat"));
    VitrinoObject removed;
    // The category stored by the fixture has number 1, being the first object in a new data file.
    ASSERT_TRUE(removed.LoadByNummer(1));
    ASSERT_TRUE(removed.Delete(-1));
    AddObject(TypKategorie, "Neu");
    RebuildTables();
    // The test changed the data behind the view's back, so it has to reload the view itself. After
    // the restore command below it does not, because refreshing is that command's own duty.
    qobject_cast<CHauptmenueView*>(m_frame.ActiveView())->ReloadAll();
    ASSERT_EQ(Categories(), std::vector<std::string>{"Neu"});

    // Nothing is typed here: the dialog already offers the directory that the backup above has
    // remembered.
    RunWithDialog<CDatenRestoreDlg>(m_frame, 32889, [&](CDatenRestoreDlg& dialog) { Click(dialog, kOk); });

    EXPECT_EQ(Categories(), std::vector<std::string>{"Vorhanden"});
}

TEST_F(SafekeepingCommandsTest, TakeOverAsksFirstAndShowsTheTakenCategories) {
    const TempDir v1;
    // One category record of the older format, 168 bytes, built by hand. The first byte is 1 and
    // the 13 characters of the name fill bytes 12 to 24; the zeros after them end the name.
    std::vector<unsigned char> kategorie(168, 0);
    kategorie[0] = 1;
    const std::string name = "Aus Version 1";
    std::copy(name.begin(), name.end(), kategorie.begin() + 12);
    WriteAllBytes(v1.File("kateg.dat"), kategorie);

    m_frame.RouteCommand(32871); // the warning is answered with its default, Abbrechen
    EXPECT_EQ(Categories(), std::vector<std::string>{"Vorhanden"});
    // A single message shows that the cancelled warning ended the command: nothing was taken over
    // and nothing further was reported.
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_TRUE(m_messages.Utf8Texts()[0].starts_with("Achtung, wenn Sie fortfahren"));

    // Queued before the command runs, since the warning comes before the dialog and would
    // otherwise again get its default answer.
    m_messages.AnswerNext(IDOK);
    RunWithDialog<CUebernahme10Dlg>(m_frame, 32871, [&](CUebernahme10Dlg& dialog) {
        TypeDirectory(dialog, v1.Path().string());
        Click(dialog, kOk);
    });

    // The taken category is added behind the existing one; taking over does not replace the
    // collection.
    EXPECT_EQ(Categories(), (std::vector<std::string>{"Vorhanden", "Aus Version 1"}));
}

} // namespace
} // namespace vitrino::test
