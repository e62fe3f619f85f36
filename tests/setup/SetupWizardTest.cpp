/*
 * Drives a real CSetupWizard with synthetic key presses and mouse clicks inside a temporary home,
 * then checks what it leaves behind: recorded messages, the page reached, copied files, registry
 * entries, desktop files and started programs. Most tests go through InstallInto, which opens a
 * wizard and walks from the licence to the folder page. Its last Next does the copying, and Finish
 * does the registering. In update mode a single page does both in one click. The faults live in
 * inner blocks, so that a test can check the refusal and then, with the fault gone, click again on
 * the same wizard.
 */
#include "CPage0.h"
#include "CPage1.h"
#include "CPage3.h"
#include "CSetupWizard.h"
#include "InstallDirectory.h"
#include "RunSetup.h"
#include "SetupControls.h"
#include "SetupFixture.h"
#include "platform/ConfigFileRegistry.h"
#include "platform/SystemCalls.h"
#include "startup/DataVersion.h"
#include "support/FileSizeLimit.h"
#include "support/ScreenChecks.h"
#include "support/WidgetTestHelpers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <unistd.h>

namespace vitrino::test {
namespace {

// The expected messages are compared whole with the recorded UTF-8 texts, so a change of wording
// in the wizard has to be made here too, down to the spelling.
const std::string kLizenzFehlt = "Sie müssen zunächst die Lizenzbedingungen aktzeptieren.";
const std::string kKopierfehler =
    "Beim Kopieren der Dateien trat ein Fehler auf. Bitte überprüfen Sie, ob Vitrino-Manager II "
    "ordnungsgemäss auf dem Hauptrechner installiert ist und ob mindestens 10 MB freier Festplattenspeicher "
    "zur Verfügung stehen.";
const std::string kStartmenueFehler = "Fehler beim Erstellen der Startmenü-Einträge";
const std::string kVerzeichnisFehler =
    "Das Verzeichnis konnte nicht erstellt werden, bitte prüfen Sie ob alle Angaben korrekt sind.";
const std::string kKeineInstallation =
    "Es wurde keine ältere Version vom Vitrino-Manager II auf Ihrer Festplatte gefunden. Bitte installieren "
    "Sie den Vitrino-Manager II von der Orginal-CD.";
const std::string kVerzeichnisUnvollstaendig = "Bitte geben Sie das Installationsverzeichnis vollständig an, "
                                               "zum Beispiel \"/home/name/Vitrino\" oder \"~/Vitrino\".";

// Built on demand rather than as a constant like the texts above: the path depends on the
// XDG_CONFIG_HOME that the fixture sets for each test, which is not yet in place when
// namespace-scope constants are initialised.
std::string SettingsNotWrittenText() {
    return "Die Installation konnte nicht in der Datei \"" + ConfigFileRegistry::GetFilePath() +
           "\" eingetragen werden. Bitte prüfen Sie, ob Sie in diesen Ordner schreiben dürfen und ob "
           "genügend "
           "freier Speicherplatz zur Verfügung steht.";
}

// How the settings file refuses to be written.
struct SettingsFault {
    const char* name;
    // The count starts when the fault is created. With 2, the first temporary file beside the
    // settings takes the counter from 2 to 1 and goes through, the second takes it to 0 and gets
    // ENOSPC, and later ones run below zero and go through again.
    int failingWrite; // 0: its folder is read-only; n: the disk is full at the n-th write
};

// GoogleTest finds this by argument-dependent lookup and prints the fault's name for a failing
// parameter instead of the bytes of the struct.
void PrintTo(const SettingsFault& fault, std::ostream* out) {
    *out << fault.name;
}

// The result becomes the suffix of the test's name, so the names in the value lists must be unique
// and made of letters, digits or underscores.
std::string FaultName(const ::testing::TestParamInfo<SettingsFault>& info) {
    return info.param.name;
}

// The settings file cannot be written while this lives.
class UnwritableSettings {
public:
    // Create it after the clicks that should succeed, because both kinds of fault take effect at
    // once and the full disk counts writes from here on.
    explicit UnwritableSettings(const SettingsFault& fault)
        : m_folder(fs::path(ConfigFileRegistry::GetFilePath()).parent_path()) {
        // The settings may never have been written in this test, and fs::permissions throws for a
        // folder that does not exist.
        fs::create_directories(m_folder);
        // The two faults exclude each other. For the full disk the folder keeps its permissions;
        // for 0 it is left with read and search rights, so existing settings can still be read but
        // no temporary file can be created beside them.
        if (fault.failingWrite)
            m_fullDisk.emplace(fault.failingWrite);
        else
            fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // Gives the folder its write permission back, which the second Finish click of a test needs,
    // as does the removal of the temporary home.
    ~UnwritableSettings() { fs::permissions(m_folder, fs::perms::owner_all); }
    // A copy would reopen the folder in its destructor while the original is still meant to keep
    // it closed.
    UnwritableSettings(const UnwritableSettings&) = delete;
    UnwritableSettings& operator=(const UnwritableSettings&) = delete;

    // A full disk must have met the write it was aimed at.
    bool Met() const { return !m_fullDisk || m_fullDisk->Fired(); }

private:
    fs::path m_folder;
    // Empty for the read-only folder. Met() then returns true, since there is no counted write
    // that could have been missed.
    std::optional<SettingsFileFault> m_fullDisk;
};

// Holds the wizard of one test. The helpers work on m_wizard, so Open or InstallInto must come
// before Click, Page and Item.
class SetupWizardTest : public SetupFixture {
protected:
    // A second call replaces the wizard, so a looping test starts each round on the first page.
    // The window is shown with show() and not run modally, which returns control to the test so
    // that it can do the clicking itself.
    CSetupWizard& Open(bool update = false) {
        m_wizard = std::make_unique<CSetupWizard>(Context(), update);
        m_wizard->resize(1024, 768);
        m_wizard->show();
        return *m_wizard;
    }
    // The check comes first because a hidden or disabled button would not react, and the test
    // would fail later for a less obvious reason. ASSERT_TRUE leaves just this helper, not the
    // calling test, which goes on with its next line.
    void Click(QWizard::WizardButton which) {
        QAbstractButton* button = m_wizard->button(which);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << "button " << which;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QWidget* Page() const { return m_wizard->currentPage(); }
    // Looks on the current page. Once the wizard has moved on, a control of an earlier page has to
    // be fetched through m_wizard->page(id), as the progress bar check on the finish page does.
    template <class Control = QWidget> Control* Item(int controlId) const {
        return FindControl<Control>(Page(), controlId);
    }

    // Licence accepted, the folder typed, Next clicked.
    void InstallInto(const std::string& folder) {
        Open();
        QTest::keyClick(Item<QCheckBox>(CPage0::kEinverstanden), Qt::Key_Space);
        Click(QWizard::NextButton);
        // On failure this returns from InstallInto alone, which is why callers check the current
        // page again before they rely on the finish page.
        ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kVerzeichnis);
        QLineEdit* edit = Item<QLineEdit>(CPage1::kVerzeichnis);
        // The field is prefilled with the offered folder, and typing would add to it. For an empty
        // folder name nothing is typed afterwards, so the field stays empty.
        edit->clear();
        QTest::keyClicks(edit, QString::fromStdString(folder));
        // The copy runs within this click: when it returns, the wizard is on the finish page, or
        // still on the folder page after a refusal or a copy error.
        Click(QWizard::NextButton);
    }

    // Has no trailing slash, and its parent is the temporary home, which exists. The second point
    // matters because a typed folder below a missing parent is refused.
    std::string Target() const { return (m_home.Path() / "Vitrino").string(); }

    // As a member of the derived class it is destroyed before the fixture's environment, messages
    // and temporary home, which the wizard's context refers to.
    std::unique_ptr<CSetupWizard> m_wizard;
};

// A test of Base for each way the settings file can refuse to be written. Root writes into read-only
// folders, so only the full disk is tested as root.
template <class Base>
class WithUnwritableSettings : public Base, public ::testing::WithParamInterface<SettingsFault> {
protected:
    // A skip in SetUp keeps the test body from running. The effective user counts here, because
    // the permission checks of the file system go by it.
    void SetUp() override {
        if (this->GetParam().failingWrite == 0 && ::geteuid() == 0)
            GTEST_SKIP() << "root writes into read-only folders";
    }
};

TEST_F(SetupWizardTest, LicenceMustBeAcceptedBeforeTheDirectoryPage) {
    // Without this entry the check of the offered folder below could not tell the default from a
    // registered folder.
    GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, m_home.File("frueher") + "/");
    Open();
    EXPECT_EQ(m_wizard->windowTitle(), QStringLiteral("Vitrino-Manager II Lizenz"));
    EXPECT_FALSE(m_wizard->button(QWizard::BackButton)->isVisible());
    Click(QWizard::NextButton);
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kLizenzFehlt});
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kLizenz);

    // The space key ticks the box. The same click on Next that was refused above must now pass and
    // add no second message.
    QTest::keyClick(Item<QCheckBox>(CPage0::kEinverstanden), Qt::Key_Space);
    Click(QWizard::NextButton);
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kVerzeichnis);
    EXPECT_EQ(m_wizard->windowTitle(), QStringLiteral("Vitrino-Manager II Installation"));
    EXPECT_EQ(m_messages.Texts().size(), 1u);
    // The edit offers the per-user data place, whatever an earlier installation registered.
    EXPECT_EQ(Item<QLineEdit>(CPage1::kVerzeichnis)->text().toStdString(), DefaultInstallDirectory());
    // The check above compares the field with the function itself; this one pins the function's
    // value to the fixture's XDG_DATA_HOME, the folder "daten" in the temporary home.
    EXPECT_EQ(DefaultInstallDirectory(), m_home.File("daten") + "/Vitrino-Manager II");
    EXPECT_FALSE(Item(CPage1::kFortschritt)->isVisible());
    EXPECT_FALSE(Item(CPage1::kUpdateHinweis)->isVisible());
    EXPECT_TRUE(m_wizard->button(QWizard::BackButton)->isEnabled());
}

// A fresh account has no ~/.local/share yet: the offered folder works all the same.
TEST_F(SetupWizardTest, TheOfferedFolderIsMadeOnAFreshAccount) {
    // The fixture does not create "daten", so the wizard has to make the parent as well. The
    // offered folder is treated differently from a typed one, whose missing parent is an error.
    InstallInto(DefaultInstallDirectory());
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    EXPECT_EQ(ReadAllText(m_home.Path() / "daten/Vitrino-Manager II/vitrino3"), "neues Programm");
}

// The finish page shows where the start symbol went, in this system's words, with its picture.
TEST_F(SetupWizardTest, TheFinishPageShowsTheStartSymbolOnTheDesktop) {
    InstallInto(DefaultInstallDirectory());
    ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    // Reading the text as a property works without naming the control's class.
    const QString text = Item(CPage3::kFertig)->property("text").toString();
    EXPECT_TRUE(text.contains(QStringLiteral("zu Ihrem Desktop hinzugefügt"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Windows")));
    // Counts visible labels whose pixmap has exactly 160 by 120 pixels, so a hidden or differently
    // sized picture does not count and a doubled one fails the test.
    int pictures = 0;
    for (const QLabel* label : m_wizard->currentPage()->findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->pixmap().size() == QSize(160, 120) && label->isVisible())
            ++pictures;
    EXPECT_EQ(pictures, 1);
}

TEST_F(SetupWizardTest, AnEmptyDirectoryStaysOnThePageWithoutMessage) {
    // Empty input is the quiet case: unlike an incomplete folder such as "Vitrino" it brings no
    // message, and the field stays open for typing.
    InstallInto("");
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kVerzeichnis);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_TRUE(Item(CPage1::kVerzeichnis)->isEnabled());
}

TEST_F(SetupWizardTest, ADirectoryBelowAMissingParentIsRefused) {
    InstallInto(m_home.File("fehlt/Vitrino"));
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kVerzeichnisFehler});
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kVerzeichnis);
    EXPECT_TRUE(Item(CPage1::kVerzeichnis)->isEnabled());
    // The refusal must not leave the parent behind as a half-finished result.
    EXPECT_FALSE(fs::exists(m_home.Path() / "fehlt"));
}

// The folder with and without its separator ends up registered with exactly one.
TEST_F(SetupWizardTest, TheInstallationIsRegisteredWithOneTrailingSlash) {
    for (const std::string& typed : {Target(), Target() + "/"}) {
        SCOPED_TRACE(typed);
        InstallInto(typed);
        ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
        EXPECT_FALSE(m_wizard->button(QWizard::BackButton)->isVisible());
        EXPECT_EQ(m_wizard->button(QWizard::FinishButton)->text(), QStringLiteral("Beenden"));
        EXPECT_EQ(m_wizard->windowTitle(), QStringLiteral("Vitrino-Manager II Startmenü"));
        Click(QWizard::FinishButton);
        // Both "…/Vitrino" and "…/Vitrino/" must be stored as "…/Vitrino/": a missing separator is
        // added and an existing one is not doubled.
        EXPECT_EQ(RegistryPath(), Target() + "/");
        // A new installation sets the same flag as an update does.
        EXPECT_EQ(RegistryUpdate(), 1);
        EXPECT_EQ(RegistryVersion(), GetDataVersion());
        EXPECT_TRUE(fs::exists(m_applications / "Vitrino-Manager II.desktop"));
        EXPECT_TRUE(fs::exists(m_desktop / "Vitrino-Manager II.desktop"));
        EXPECT_TRUE(m_started.empty()) << "a new installation does not start the program";
        EXPECT_TRUE(m_messages.Texts().empty());
        // The settings outlive the wizard. Removing them makes the second round register anew
        // instead of passing on the entries of the first.
        fs::remove(ConfigFileRegistry::GetFilePath());
    }
}

// "~" and "~/..." are the user's home; any other relative folder would land wherever the setup was
// started, so it is refused and the field keeps the focus.
TEST_F(SetupWizardTest, TheFolderIsCompleteOrInTheHome) {
    // A home of its own, apart from the temporary home's root, so that a folder resolved against
    // HOME can be told from one resolved against anything else.
    const fs::path home = m_home.Path() / "heim";
    fs::create_directories(home);
    const ScopedEnvironment homeVariable("HOME", home.c_str());
    const ScopedBaseDirectory startedIn(m_home.Path() / "start");
    const struct {
        std::string typed;
        std::string installed; // empty: refused
    } cases[] = {
        {"~/Vitrino", home.string() + "/Vitrino/"},
        {"~", home.string() + "/"},
        {"Vitrino", ""},
        {"./Vitrino", ""},
        {"../Vitrino", ""},
        {"~fremd/Vitrino", ""},
    };
    for (const auto& [typed, installed] : cases) {
        SCOPED_TRACE(typed);
        // Messages and settings both outlast a round, so they are cleared before the next folder
        // is typed.
        m_messages.Clear();
        fs::remove(ConfigFileRegistry::GetFilePath());
        InstallInto(typed);
        if (installed.empty()) {
            EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kVerzeichnisUnvollstaendig});
            EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kVerzeichnis);
            EXPECT_TRUE(Item(CPage1::kVerzeichnis)->isEnabled());
            EXPECT_EQ(m_wizard->focusWidget(), Item(CPage1::kVerzeichnis));
            // Looks where the folder would have landed had the text been taken literally:
            // "../Vitrino" beside the starting folder, "~fremd/Vitrino" in a folder really called
            // "~fremd" below it.
            EXPECT_FALSE(fs::exists(fs::current_path() / typed));
            continue;
        }
        EXPECT_TRUE(m_messages.Texts().empty());
        ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
        // The expected path already ends in a slash, so the file name can simply be appended.
        EXPECT_EQ(ReadAllText(installed + "vitrino3"), "neues Programm");
        Click(QWizard::FinishButton);
        EXPECT_EQ(RegistryPath(), installed);
    }
}

TEST_F(SetupWizardTest, AFreshInstallationCopiesEveryFileAndNoDataFileWithoutOne) {
    InstallInto(Target());
    ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    const fs::path target = Target();
    EXPECT_EQ(ReadAllText(target / "vitrino3"), "neues Programm");
    EXPECT_TRUE((fs::status(target / "vitrino3").permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_EQ(ReadAllText(target / "paket/vitrinodef.pak"), "neues Paket");
    EXPECT_EQ(ReadAllText(target / "bilder/f100.jpg"), "neues Bild f100");
    EXPECT_EQ(ReadAllText(target / "handbuch/index.html"), "neues Handbuch");
    // The folder for the collection is made even when the distribution has no data file to put
    // into it.
    EXPECT_TRUE(fs::is_directory(target / "daten"));
    EXPECT_TRUE(fs::is_empty(target / "daten"));
    // One step each for program, package and data file, one per picture and manual page.
    auto* progress =
        FindControl<QProgressBar>(m_wizard->page(CSetupWizard::kVerzeichnis), CPage1::kFortschritt);
    // 1 program + 1 package + 1 data file + 2 pictures + 1 manual page = 6. The data file's step
    // counts although this distribution has none, so the bar still reaches its end.
    EXPECT_EQ(progress->maximum(), 6);
    EXPECT_EQ(progress->value(), 6);
    EXPECT_FALSE(progress->parentWidget()->findChild<QLineEdit*>()->isEnabled());
}

// Files fall into two groups. Program, package and manual belong to the distribution and are
// replaced; the data file and pictures already there belong to the user and stay, while missing
// pictures are added. The texts "altes", "mein" and "neues" show which copy a file came from.
TEST_F(SetupWizardTest, OverAnInstallationTheCollectionStaysAndTheProgramIsReplaced) {
    const fs::path target = Target();
    WriteText(target / "vitrino3", "altes Programm");
    WriteText(target / "paket/vitrinodef.pak", "altes Paket");
    WriteText(target / "handbuch/index.html", "altes Handbuch");
    WriteText(target / "daten/vitrino.dat", "meine Sammlung");
    WriteText(target / "bilder/f100.jpg", "mein Bild f100");
    WriteText(target / "bilder/eigenes.jpg", "mein eigenes Bild");
    fs::permissions(target / "paket/vitrinodef.pak", fs::perms::owner_read); // from a read-only medium
    // The distribution needs a data file here, or keeping the collection would prove nothing.
    WriteText(m_source / "daten/vitrino.dat", "leere Sammlung");

    InstallInto(target.string());
    ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    EXPECT_EQ(ReadAllText(target / "vitrino3"), "neues Programm");
    EXPECT_EQ(ReadAllText(target / "paket/vitrinodef.pak"), "neues Paket");
    EXPECT_EQ(ReadAllText(target / "handbuch/index.html"), "neues Handbuch");
    EXPECT_EQ(ReadAllText(target / "daten/vitrino.dat"), "meine Sammlung");
    EXPECT_EQ(ReadAllText(target / "bilder/f100.jpg"), "mein Bild f100");
    EXPECT_EQ(ReadAllText(target / "bilder/eigenes.jpg"), "mein eigenes Bild");
    EXPECT_EQ(ReadAllText(target / "bilder/kt_all.jpg"), "neues Bild kt_all");
    // The old package was readable only, mode 0400. That must not stop the replacement, nor be
    // carried over to the new file.
    EXPECT_TRUE((fs::status(target / "paket/vitrinodef.pak").permissions() & fs::perms::owner_write) !=
                fs::perms::none);
    // Just vitrinodef.pak may be there; a forgotten temporary file would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(target / "paket"), fs::directory_iterator()), 1)
        << "no partial copy is left beside the package";
}

// The program gets mode 0755 whatever the source's: without the run bit the desktop entry could not
// start it, writable for all anybody could change it.
TEST_F(SetupWizardTest, TheProgramIsInstalledRunnableWhateverTheSourcesMode) {
    // One mode has too few rights, 0600, and one too many, 0777; both must end as 0755. The trace
    // prints them in decimal, as 384 and 511.
    for (const fs::perms source : {fs::perms::owner_read | fs::perms::owner_write, fs::perms::all}) {
        SCOPED_TRACE(static_cast<int>(source));
        fs::permissions(m_source / "vitrino3", source);
        InstallInto(Target());
        ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
        EXPECT_EQ(fs::status(fs::path(Target()) / "vitrino3").permissions(), static_cast<fs::perms>(0755));
    }
}

TEST_F(SetupWizardTest, AProgramWhoseModeCannotBeSetIsACopyError) {
    const fs::path target = Target();
    WriteText(target / "vitrino3", "altes Programm");
    {
        // Refuses the first chmod with EPERM. Fired() then shows that the copy error came from
        // this fault and not from something else.
        const ScopedSystemCallFault refused(SystemCall::Chmod, 1, EPERM);
        InstallInto(target.string());
        EXPECT_TRUE(refused.Fired());
    }
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kKopierfehler});
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kVerzeichnis);
    // The old program survives, so the mode has to be set on the new copy before that copy takes
    // the program's name.
    EXPECT_EQ(ReadAllText(target / "vitrino3"), "altes Programm");
    // Folders made by the attempt may stay; a regular file other than the program would be a
    // leftover of the copy.
    for (const fs::directory_entry& item : fs::directory_iterator(target))
        EXPECT_TRUE(item.is_directory() || item.path().filename() == "vitrino3")
            << "no partial copy is left beside the program: " << item.path();
}

TEST_F(SetupWizardTest, TheSourceDataFileIsCopiedIntoAFreshInstallation) {
    WriteText(m_source / "daten/vitrino.dat", "leere Sammlung");
    InstallInto(Target());
    EXPECT_EQ(ReadAllText(fs::path(Target()) / "daten/vitrino.dat"), "leere Sammlung");
}

TEST_F(SetupWizardTest, AMissingProgramIsACopyError) {
    fs::remove(m_source / "vitrino3");
    InstallInto(Target());
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kKopierfehler});
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kVerzeichnis);
}

// The disk fills while the pictures are copied: text 104, the folder can no longer be changed, and
// once there is room again Next copies everything.
TEST_F(SetupWizardTest, ADiskThatFillsDuringTheCopyIsRetriedWithNext) {
    WriteText(m_source / "bilder/gross.jpg", std::string(64 * 1024, 'x'));
    {
        // The limit of 16 KiB lies far above the distribution's files of a few bytes and below the
        // 64 KiB picture, so it is this picture that fails.
        FileSizeLimit fullDisk(16 * 1024);
        InstallInto(Target());
    }
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kKopierfehler});
    ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kVerzeichnis);
    // After a failed copy the folder is fixed, because part of the files already lies there.
    EXPECT_FALSE(Item(CPage1::kVerzeichnis)->isEnabled());
    EXPECT_TRUE(Item(CPage1::kFortschritt)->isVisible());
    EXPECT_TRUE(Item(CPage1::kLaeuft)->isVisible());
    EXPECT_FALSE(fs::exists(fs::path(Target()) / "bilder/gross.jpg"));

    // The limit ended with the block above. The same wizard tries again, and the single message
    // counted below is the one from the first attempt.
    Click(QWizard::NextButton);
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    EXPECT_EQ(fs::file_size(fs::path(Target()) / "bilder/gross.jpg"), 64u * 1024);
    EXPECT_EQ(m_messages.Texts().size(), 1u);
}

TEST_F(SetupWizardTest, CancelOnTheFinishPageRegistersNothing) {
    InstallInto(Target());
    ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    // The files were copied by Next on the folder page, so Cancel leaves the program in place; the
    // registry entries and desktop files would have come with Finish.
    Click(QWizard::CancelButton);
    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_EQ(ReadAllText(fs::path(Target()) / "vitrino3"), "neues Programm");
    EXPECT_EQ(RegistryPath(), "");
    EXPECT_EQ(RegistryUpdate(), 0);
    EXPECT_FALSE(fs::exists(m_applications / "Vitrino-Manager II.desktop"));
    EXPECT_FALSE(fs::exists(m_desktop / "Vitrino-Manager II.desktop"));
}

TEST_F(SetupWizardTest, UnusableComponentServicesKeepTheFinishPage) {
    InstallInto(Target());
    // The fixture's callback reads this member when it is called, so it can still be changed after
    // the wizard was opened.
    m_componentsUsable = false;
    Click(QWizard::FinishButton);
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kStartmenueFehler});
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    EXPECT_TRUE(m_wizard->isVisible());
    EXPECT_EQ(RegistryPath(), "");
    EXPECT_FALSE(fs::exists(m_applications / "Vitrino-Manager II.desktop"));
}

// Finish writes "Update", "Version" and "Path", in that order. Whichever cannot be written, the user
// learns which file, the page stays, and neither a registration nor a shortcut is left; once the
// file can be written Finish completes.
class InstallSettingsFault : public WithUnwritableSettings<SetupWizardTest> {};

TEST_P(InstallSettingsFault, KeepsTheFinishPageAndLeavesNoShortcut) {
    InstallInto(Target());
    ASSERT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    {
        // Created after the copy, so the count begins with the writes of Finish: 1 is "Update", 2
        // is "Version", 3 is "Path".
        const UnwritableSettings settings(GetParam());
        Click(QWizard::FinishButton);
        // Must be asked inside the block. If Finish made fewer writes than expected, the fault
        // would not fire and the test would say so.
        EXPECT_TRUE(settings.Met());
    }
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{SettingsNotWrittenText()});
    EXPECT_EQ(m_wizard->currentId(), CSetupWizard::kFertig);
    EXPECT_TRUE(m_wizard->isVisible());
    // Holds for each fault, including the third, where "Update" and "Version" were written before
    // the failure.
    EXPECT_EQ(RegistryPath(), "");
    EXPECT_FALSE(fs::exists(m_applications / "Vitrino-Manager II.desktop"));
    EXPECT_FALSE(fs::exists(m_desktop / "Vitrino-Manager II.desktop"));

    // The fault is gone, and the same wizard must complete without being reopened.
    Click(QWizard::FinishButton);
    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_EQ(RegistryPath(), Target() + "/");
    EXPECT_TRUE(fs::exists(m_applications / "Vitrino-Manager II.desktop"));
}

// The disk-full numbers follow the order in which Finish writes its entries; a changed order or a
// further entry has to be followed here.
INSTANTIATE_TEST_SUITE_P(SetupWizard, InstallSettingsFault,
                         ::testing::Values(SettingsFault{"ReadOnlyFolder", 0},
                                           SettingsFault{"DiskFullAtUpdate", 1},
                                           SettingsFault{"DiskFullAtVersion", 2},
                                           SettingsFault{"DiskFullAtPath", 3}),
                         FaultName);

// Adds an older installation with user data and registers its folder, which is what update mode
// works on. The picture kt_all.jpg is left out, so that a test can see it being added.
class SetupUpdateTest : public SetupWizardTest {
protected:
    SetupUpdateTest() {
        WriteText(m_installation / "vitrino3", "altes Programm");
        WriteText(m_installation / "paket/vitrinodef.pak", "altes Paket");
        WriteText(m_installation / "daten/vitrino.dat", "meine Sammlung");
        WriteText(m_installation / "daten/vitrino.ini", "[vitrino3]\nDataVersion=200\n");
        WriteText(m_installation / "bilder/f100.jpg", "mein Bild f100");
        // Written with the trailing slash, the form in which an installation registers itself.
        GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, m_installation.string() + "/");
    }
    fs::path m_installation = m_home.Path() / "Sammlung";
};

TEST_F(SetupUpdateTest, TheUpdatePageAloneInstallsOverTheRegisteredFolderAndStartsTheProgram) {
    Open(true);
    // The update reuses the folder page as the wizard's sole page. It is therefore also the last
    // one, which is why the button to click is Finish, labelled "Updaten", and not Next.
    EXPECT_EQ(m_wizard->pageIds(), QList<int>{CSetupWizard::kVerzeichnis});
    EXPECT_TRUE(Item(CPage1::kUpdateHinweis)->isVisible());
    EXPECT_EQ(Item<QLabel>(CPage1::kUpdateHinweis)->text(),
              QStringLiteral("Update für Vitrino-Manager II installieren\n\nKlicken Sie auf [Update], um die "
                             "Installation des Vitrino-Manager II - Updates zu starten.\n\nAlle eingegebenen "
                             "Daten bleiben erhalten."));
    // These controls ask for a folder; an update takes the registered one instead.
    for (const int hidden :
         {CPage1::kVerzeichnis, CPage1::kUeberschrift, CPage1::kHinweis, CPage1::kInstallierenNach})
        EXPECT_FALSE(Item(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(m_wizard->button(QWizard::BackButton)->isVisible());
    EXPECT_FALSE(m_wizard->button(QWizard::NextButton)->isVisible());
    EXPECT_EQ(m_wizard->button(QWizard::FinishButton)->text(), QStringLiteral("Updaten"));

    // This one click copies the files, writes the entries, creates the shortcuts and starts the
    // program.
    Click(QWizard::FinishButton);
    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "neues Programm");
    EXPECT_EQ(ReadAllText(m_installation / "paket/vitrinodef.pak"), "neues Paket");
    EXPECT_EQ(ReadAllText(m_installation / "daten/vitrino.dat"), "meine Sammlung");
    // The settings kept beside the collection, with their data version 200, must come through
    // unchanged; the new version goes into the registry.
    EXPECT_EQ(ReadAllText(m_installation / "daten/vitrino.ini"), "[vitrino3]\nDataVersion=200\n");
    EXPECT_EQ(ReadAllText(m_installation / "bilder/f100.jpg"), "mein Bild f100");
    EXPECT_EQ(ReadAllText(m_installation / "bilder/kt_all.jpg"), "neues Bild kt_all");
    EXPECT_EQ(RegistryUpdate(), 1);
    EXPECT_EQ(RegistryVersion(), GetDataVersion());
    EXPECT_EQ(RegistryPath(), m_installation.string() + "/");
    EXPECT_TRUE(fs::exists(m_applications / "Vitrino-Manager II.desktop"));
    ASSERT_EQ(m_started.size(), 1u);
    EXPECT_EQ(m_started[0].program.toStdString(), m_installation.string() + "/vitrino3");
    // The program is started in its own folder, passed as registered, with the trailing slash.
    EXPECT_EQ(m_started[0].workingDirectory.toStdString(), m_installation.string() + "/");
}

TEST_F(SetupUpdateTest, AFailedCopyClosesTheWizardWithoutStartingTheProgram) {
    fs::remove(m_source / "vitrino3");
    Open(true);
    Click(QWizard::FinishButton);
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kKopierfehler});
    // An update closes after a failure, whereas a new installation stays on its page for another
    // try.
    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_TRUE(m_started.empty());
    // The flag is written after the copy, so a failed copy leaves it at 0.
    EXPECT_EQ(RegistryUpdate(), 0);
    EXPECT_EQ(ReadAllText(m_installation / "daten/vitrino.dat"), "meine Sammlung");
}

TEST_F(SetupUpdateTest, UnusableComponentServicesCloseTheWizardWithoutStartingTheProgram) {
    m_componentsUsable = false;
    Open(true);
    Click(QWizard::FinishButton);
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kStartmenueFehler});
    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_TRUE(m_started.empty());
    EXPECT_EQ(RegistryUpdate(), 1) << "the files are in place, so the catalogue is merged at the next start";
}

TEST_F(SetupUpdateTest, AProgramThatDoesNotStartIsReported) {
    // The fixture's callback still records the start but returns false, which the wizard has to
    // report. The installed files are kept.
    m_programStarts = false;
    Open(true);
    Click(QWizard::FinishButton);
    EXPECT_EQ(
        m_messages.Utf8Texts(),
        std::vector<std::string>{"Das Update wurde installiert, aber der Vitrino-Manager II konnte nicht "
                                 "gestartet werden. Bitte starten Sie das Programm \"" +
                                 m_installation.string() + "/vitrino3\" selbst."});
    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "neues Programm");
}

// An update writes "Update" and "Version"; whichever cannot be written, the wizard closes after saying
// so, without shortcuts and without starting the program.
class UpdateSettingsFault : public WithUnwritableSettings<SetupUpdateTest> {};

TEST_P(UpdateSettingsFault, ClosesTheWizardWithoutStartingTheProgram) {
    Open(true);
    {
        // Placed after Open and before the click, since in update mode that click also does the
        // copying. The copy's own files do not count, as the full disk looks at the settings file
        // alone.
        const UnwritableSettings settings(GetParam());
        Click(QWizard::FinishButton);
        EXPECT_TRUE(settings.Met());
    }
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{SettingsNotWrittenText()});
    EXPECT_FALSE(m_wizard->isVisible());
    EXPECT_TRUE(m_started.empty());
    EXPECT_FALSE(fs::exists(m_applications / "Vitrino-Manager II.desktop"));
}

// No third write is listed: the folder is already registered, so a fault aimed at "Path" would not
// fire and Met() would be false.
INSTANTIATE_TEST_SUITE_P(SetupWizard, UpdateSettingsFault,
                         ::testing::Values(SettingsFault{"ReadOnlyFolder", 0},
                                           SettingsFault{"DiskFullAtUpdate", 1},
                                           SettingsFault{"DiskFullAtVersion", 2}),
                         FaultName);

TEST_F(SetupUpdateTest, WithoutARegisteredInstallationNothingIsCopied) {
    // Empties the entry made by the fixture but leaves the old files, so the refusal can be traced
    // to the registry and not to a missing folder.
    GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, "");
    // Goes through RunSetup because the missing installation is noticed there. No FinishClicker is
    // at work, so a wizard run modally here would wait for a click that does not come.
    const int exitCode =
        RunSetup({QStringLiteral("/UPDATE")}, QString::fromStdString((m_source / "vitrinosetup").string()),
                 Context().system);
    // The refusal is told to the user by message; the exit code stays 0.
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{kKeineInstallation});
    EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "altes Programm");
    EXPECT_EQ(RegistryUpdate(), 0);
    EXPECT_TRUE(m_started.empty());
}

// The wizard's pages as the collector reaches them.
enum class WizardStep { Licence, Folder, Finish, Update };

// The name serves twice, as the suffix of the test's name and as part of the screenshot's file
// name.
struct ShownPage {
    const char* name;
    WizardStep step;
};

void PrintTo(const ShownPage& page, std::ostream* out) {
    *out << page.name;
}

class WizardOnScreenTest : public SetupWizardTest, public ::testing::WithParamInterface<ShownPage> {
protected:
    // Walks the same way a user would, so the finish page is reached by a real installation into
    // the temporary home. The licence page needs no step beyond Open, and the update page is
    // opened in its own mode.
    CSetupWizard& Reach() {
        switch (GetParam().step) {
        case WizardStep::Licence:
            Open();
            break;
        case WizardStep::Folder:
            Open();
            QTest::keyClick(Item<QCheckBox>(CPage0::kEinverstanden), Qt::Key_Space);
            Click(QWizard::NextButton);
            break;
        case WizardStep::Finish:
            InstallInto(Target());
            break;
        case WizardStep::Update:
            Open(true);
            break;
        }
        ShowAndSettle(*m_wizard);
        return *m_wizard;
    }
    QString ScreenshotName() const { return QStringLiteral("setup-") + QLatin1String(GetParam().name); }
};

TEST_P(WizardOnScreenTest, EveryTextIsReadableOnADarkDesktop) {
    // Set before the wizard is built, so that its widgets are created under the dark palette.
    const ScopedApplicationPalette dark(DarkDesktopPalette());
    CSetupWizard& wizard = Reach();
    SaveScreenshotIfAsked(wizard, QStringLiteral("dunkel-") + ScreenshotName());
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the texts concerned.
    EXPECT_EQ(HardToReadTexts(wizard), std::vector<std::string>{});
}

TEST_P(WizardOnScreenTest, EveryPictureIsSharpAtTheScreensRatio) {
    CSetupWizard& wizard = Reach();
    // Stops the test if the window does not have the ratio this run is meant to check, as the
    // result for the pictures would then say nothing about it.
    ASSERT_EQ(wizard.devicePixelRatio(), ScaleFactorOfThisRun());
    SaveScreenshotIfAsked(wizard, ScreenshotName());
    EXPECT_EQ(BlurredOrOversizedPictures(wizard), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pages, WizardOnScreenTest,
                         ::testing::Values(ShownPage{"Lizenz", WizardStep::Licence},
                                           ShownPage{"Verzeichnis", WizardStep::Folder},
                                           ShownPage{"Fertig", WizardStep::Finish},
                                           ShownPage{"Update", WizardStep::Update}),
                         [](const ::testing::TestParamInfo<ShownPage>& info) { return info.param.name; });

// The switch is found inside an argument, whatever its case: "a/updater" contains "/update" and
// counts. "update" lacks the slash, and "/upd" followed by "ate" shows that each argument is
// searched by itself, not the joined command line.
TEST(SetupCommandLine, UpdateModeIsAnyCaseAnywhere) {
    const struct {
        QStringList arguments;
        bool update;
    } cases[] = {
        {{}, false},
        {{QStringLiteral("/update")}, true},
        {{QStringLiteral("/UpDate")}, true},
        {{QStringLiteral("-x"), QStringLiteral("a/updater")}, true},
        {{QStringLiteral("update")}, false},
        {{QStringLiteral("/upd"), QStringLiteral("ate")}, false},
    };
    for (const auto& [arguments, update] : cases)
        EXPECT_EQ(IsUpdateRequested(arguments), update) << arguments.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace vitrino::test
