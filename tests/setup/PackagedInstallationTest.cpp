/*
 * Tests how the launcher of an installed package prepares the collector's own installation before
 * the program starts. PrepareInstallation compares the package with the installation, copies the
 * program files if needed, registers the folder and returns it with a closing slash, or shows a
 * message and returns nothing. The version stamp and the "Update" value in the registry carry the
 * state from one start to the next. Most tests therefore run a first start, change files as the
 * program or an upgrade would, and start again. The last test covers the start of the program
 * itself.
 */
#include "PackagedInstallation.h"
#include "SetupFixture.h"
#include "startup/DataVersion.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace vitrino::test {
namespace {

// The launcher of a package unpacked below the temporary home: the programs and the shared files in
// folders of their own, the shared ones with the package's version stamp. The collector's home has
// an umlaut in its name.
class PackagedInstallationTest : public SetupFixture {
protected:
    // The members are initialized before this body runs, so m_package already has its programs
    // folder here; the shared folder is filled in now, from the distribution that the base fixture
    // provides.
    PackagedInstallationTest() {
        WriteText(m_package.programs / "vitrino3", "Programm 2.0-1");
        m_package.shared = m_source;
        fs::remove(m_source / "vitrino3"); // the shared folder holds no program
        WriteText(m_package.shared / kPackageVersionFile, "2.0-1\n");
    }

    // The next version of the package, as an upgrade installs it over this one.
    void UpgradePackage() {
        // Leaves the installation alone and changes only the package: a new program, catalogue and
        // stamp, and two pictures. kt_all.jpg is the one the collector replaces in UseTheProgram,
        // f200.jpg the one he leaves alone.
        WriteText(m_package.programs / "vitrino3", "Programm 2.0-2");
        WriteText(m_package.shared / "paket/vitrinodef.pak", "Paket 2.0-2");
        WriteText(m_package.shared / "bilder/kt_all.jpg", "Bild kt_all 2.0-2");
        WriteText(m_package.shared / "bilder/f200.jpg", "neues Bild f200");
        WriteText(m_package.shared / kPackageVersionFile, "2.0-2\n");
    }

    // What the program does with its installation: the collection grows, a picture of the catalogue
    // is replaced by the collector's own, and the catalogue is merged ("Update" cleared).
    void UseTheProgram() {
        // Has to run after a first start, which makes the folders and sets "Update" to 1. Clearing
        // it here lets a later test see whether a start sets it again.
        WriteText(m_installation / "daten/vitrino.dat", "meine Sammlung");
        WriteText(m_installation / "bilder/kt_all.jpg", "mein Bild kt_all");
        WriteText(m_installation / "bilder/eigenes.jpg", "mein eigenes Bild");
        GetRegistry().WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 0);
    }

    void ExpectTheCollectionKept() const {
        EXPECT_EQ(ReadAllText(m_installation / "daten/vitrino.dat"), "meine Sammlung");
        // The upgraded package brings its own kt_all.jpg, so this also shows that a picture
        // changed by the collector wins over a newer one from the package.
        EXPECT_EQ(ReadAllText(m_installation / "bilder/kt_all.jpg"), "mein Bild kt_all");
        EXPECT_EQ(ReadAllText(m_installation / "bilder/eigenes.jpg"), "mein eigenes Bild");
    }

    void ExpectUpgraded() const {
        EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "Programm 2.0-2");
        EXPECT_EQ(ReadAllText(m_installation / "paket/vitrinodef.pak"), "Paket 2.0-2");
        EXPECT_EQ(ReadAllText(m_installation / "bilder/f200.jpg"), "neues Bild f200");
        EXPECT_EQ(ReadAllText(m_installation / kPackageVersionFile), "2.0-2\n");
        // UseTheProgram had cleared the value, so 1 means that this upgrade asked for another
        // merge.
        EXPECT_EQ(RegistryUpdate(), 1);
        ExpectTheCollectionKept();
    }

    // The form in which the folder is returned and registered, with the closing slash.
    std::string Installation() const { return m_installation.string() + "/"; }

    static std::string Cause(int error) { return std::strerror(error); }

    // Moves the default place of the installation below the temporary home, so the tests do not
    // touch the real data folder of the user who runs them.
    ScopedEnvironment m_dataHome{"XDG_DATA_HOME", m_home.File("home-jürgen/.local/share").c_str()};
    // The shared folder stays empty until the constructor's body sets it.
    PackageFolders m_package{m_home.Path() / "usr/lib/vitrino-manager", {}};
    fs::path m_installation = m_home.Path() / "home-jürgen/.local/share/Vitrino-Manager II";
};

TEST_F(PackagedInstallationTest, TheFirstStartLaysOutTheInstallationAndRegistersIt) {
    EXPECT_EQ(PrepareInstallation(m_package), Installation());

    EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "Programm 2.0-1");
    EXPECT_EQ(fs::status(m_installation / "vitrino3").permissions(), static_cast<fs::perms>(0755));
    EXPECT_EQ(ReadAllText(m_installation / "paket/vitrinodef.pak"), "neues Paket");
    EXPECT_EQ(ReadAllText(m_installation / "bilder/f100.jpg"), "neues Bild f100");
    EXPECT_EQ(ReadAllText(m_installation / "handbuch/index.html"), "neues Handbuch");
    EXPECT_EQ(ReadAllText(m_installation / kPackageVersionFile), "2.0-1\n");
    EXPECT_TRUE(fs::is_directory(m_installation / "daten"));
    EXPECT_FALSE(fs::exists(m_installation / "daten/vitrino.dat")) << "the program makes its data file";
    EXPECT_EQ(RegistryPath(), Installation());
    // Asks the program to merge the catalogue of the package at its start.
    EXPECT_EQ(RegistryUpdate(), 1);
    EXPECT_EQ(RegistryVersion(), GetDataVersion());
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{});
}

TEST_F(PackagedInstallationTest, TheNextStartOfTheSameVersionLeavesTheInstallationAsItIs) {
    ASSERT_TRUE(PrepareInstallation(m_package));
    UseTheProgram();
    // The manual is one of the files a first start copies, so any copying now would overwrite this
    // text.
    WriteText(m_installation / "handbuch/index.html", "vom Sammler geändert");

    EXPECT_EQ(PrepareInstallation(m_package), Installation());

    ExpectTheCollectionKept();
    EXPECT_EQ(ReadAllText(m_installation / "handbuch/index.html"), "vom Sammler geändert")
        << "nothing copied";
    EXPECT_EQ(RegistryUpdate(), 0) << "the catalogue is merged already";
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{});
}

TEST_F(PackagedInstallationTest, AnUpgradeRenewsTheProgramFilesAndHasTheNewCatalogueMerged) {
    ASSERT_TRUE(PrepareInstallation(m_package));
    UseTheProgram();
    // The order matters: the collection must have been changed before the package is, or there
    // would be nothing of the collector's for the upgrade to endanger.
    UpgradePackage();

    EXPECT_EQ(PrepareInstallation(m_package), Installation());

    ExpectUpgraded();
    EXPECT_EQ(RegistryPath(), Installation());
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{});
}

// A collector who installed with the setup keeps that installation: the package's program takes the
// place of the setup's there, and the collection stays.
TEST_F(PackagedInstallationTest, TheRegisteredInstallationIsTheOneStarted) {
    const fs::path registered = m_home.Path() / "Sammlung";
    // This folder has no version stamp, as the setup made it. The package still has to put its own
    // program there.
    WriteText(registered / "vitrino3", "Programm der Installation");
    WriteText(registered / "daten/vitrino.dat", "meine Sammlung");
    GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, registered.string() + "/");

    EXPECT_EQ(PrepareInstallation(m_package), registered.string() + "/");

    EXPECT_EQ(ReadAllText(registered / "vitrino3"), "Programm 2.0-1");
    EXPECT_EQ(ReadAllText(registered / "daten/vitrino.dat"), "meine Sammlung");
    EXPECT_EQ(RegistryPath(), registered.string() + "/");
    EXPECT_EQ(RegistryUpdate(), 1);
    // The registered folder is used instead of the default one, not in addition to it.
    EXPECT_FALSE(fs::exists(m_installation));
}

TEST_F(PackagedInstallationTest, APackageWithoutItsFilesIsReported) {
    for (const fs::path& missing :
         {m_package.shared / kPackageVersionFile, m_package.programs / "vitrino3"}) {
        SCOPED_TRACE(missing);
        // Kept and written back at the end of the round, so that in the second round only the
        // program is missing and not the stamp too.
        const std::string kept = ReadAllText(missing);
        fs::remove(missing);
        m_messages.Clear();

        EXPECT_EQ(PrepareInstallation(m_package), std::nullopt);

        // The message names the shared folder in both rounds, even when the missing file is the
        // program from the other folder.
        EXPECT_EQ(m_messages.Utf8Texts(),
                  std::vector<std::string>{"Die Dateien des Vitrino-Manager II fehlen im Ordner \"" +
                                           m_package.shared.string() +
                                           "\". Bitte installieren Sie das Paket vitrino-manager erneut."});
        EXPECT_FALSE(fs::exists(m_installation));
        // Nothing is registered, so a later start with a complete package begins as a first start.
        EXPECT_EQ(RegistryPath(), "");
        WriteText(missing, kept);
    }
}

TEST_F(PackagedInstallationTest, AFileInPlaceOfTheFolderIsReportedAndKept) {
    // The file takes the very path the installation folder would get, which is why the message
    // below gives EEXIST as the cause.
    WriteText(m_installation, "eine Datei");

    EXPECT_EQ(PrepareInstallation(m_package), std::nullopt);

    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Der Ordner \"" + m_installation.string() +
                                       "\" für Ihre Sammlung konnte nicht angelegt werden (" + Cause(EEXIST) +
                                       "). Bitte prüfen Sie, ob Sie dort schreiben dürfen und ob an seiner "
                                       "Stelle eine Datei liegt."});
    EXPECT_EQ(ReadAllText(m_installation), "eine Datei");
    EXPECT_EQ(RegistryPath(), "");
}

// What keeps an upgrade from completing, while it lasts.
struct UpgradeFault {
    const char* name;
    // Starts the fault and returns the object that keeps it up. A shared_ptr<void> still destroys
    // the object as its real type, so faults of different classes fit one field and end when the
    // pointer goes.
    std::function<std::shared_ptr<void>()> start;
    int error;           // the cause the message names; 0: the settings file is named instead
    bool programsCopied; // the fault comes after the copy of the program files
};

void PrintTo(const UpgradeFault& fault, std::ostream* out) {
    *out << fault.name;
}

class UpgradeFaultTest : public PackagedInstallationTest,
                         public ::testing::WithParamInterface<UpgradeFault> {};

// Whatever fails, the user learns why, the collection stays, and the upgrade is not taken for done:
// the next start completes it.
TEST_P(UpgradeFaultTest, IsReportedLosesNothingAndIsCompletedByTheNextStart) {
    ASSERT_TRUE(PrepareInstallation(m_package));
    UseTheProgram();
    UpgradePackage();
    // At 65536 bytes this picture exceeds the 16384 allowed in the DiskFullAtAPicture case, while
    // the short texts of the other files stay below. In the other cases it is just one more new
    // file.
    WriteText(m_package.shared / "bilder/gross.jpg", std::string(64 * 1024, 'x'));
    {
        // The fault lasts only to the end of this block; the second start further down needs
        // working system calls.
        const std::shared_ptr<void> fault = GetParam().start();
        EXPECT_EQ(PrepareInstallation(m_package), std::nullopt);
    }

    // Error 0 selects the message about the settings file; any other value selects the one about
    // copying, with the system's text for that error.
    const std::string expected =
        GetParam().error == 0
            ? "Die Installation konnte nicht in der Datei \"" + ConfigFileRegistry::GetFilePath() +
                  "\" eingetragen werden. Bitte prüfen Sie, ob Sie in diesen Ordner schreiben dürfen und ob "
                  "genügend freier Speicherplatz zur Verfügung steht."
            : "Die Programmdateien konnten nicht in den Ordner \"" + m_installation.string() +
                  "/\" kopiert werden (" + Cause(GetParam().error) +
                  "). Bitte prüfen Sie, ob Sie dort schreiben dürfen und ob genügend freier Speicherplatz "
                  "zur Verfügung steht. Ihre Sammlung und Ihre eigenen Bilder sind unverändert.";
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{expected});
    ExpectTheCollectionKept();
    // The stamp is still the old one, and this is how the next start knows that the upgrade is
    // unfinished. In the SettingsNotWritten case the files are already copied, so the stamp must
    // be written after the registration and not with the files.
    EXPECT_EQ(ReadAllText(m_installation / kPackageVersionFile), "2.0-1\n");
    // A read-only folder stops the very first copy and leaves the old program; the other two
    // faults strike when the new one is already in place.
    EXPECT_EQ(ReadAllText(m_installation / "vitrino3"),
              GetParam().programsCopied ? "Programm 2.0-2" : "Programm 2.0-1");
    // Still the 0 from UseTheProgram: no merge is requested for an upgrade that did not complete.
    EXPECT_EQ(RegistryUpdate(), 0);

    // The same call again, with nothing repaired in between except that the fault is gone.
    EXPECT_EQ(PrepareInstallation(m_package), Installation());
    ExpectUpgraded();
    // The picture is there in full, so no part of it cut off at the limit was taken for the
    // finished file.
    EXPECT_EQ(fs::file_size(m_installation / "bilder/gross.jpg"), 64u * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    PackagedInstallation, UpgradeFaultTest,
    ::testing::Values(
        UpgradeFault{"ReadOnlyFolder",
                     [] { return std::make_shared<ScopedSystemCallFault>(SystemCall::TempFile, 1, EROFS); },
                     EROFS, false},
        UpgradeFault{"DiskFullAtAPicture", [] { return std::make_shared<FileSizeLimit>(16 * 1024); }, EFBIG,
                     true},
        UpgradeFault{"SettingsNotWritten", [] { return std::make_shared<SettingsFileFault>(1); }, 0, true}),
    [](const ::testing::TestParamInfo<UpgradeFault>& info) { return std::string(info.param.name); });

TEST_F(PackagedInstallationTest, AProgramThatCannotBeStartedIsReported) {
    // An existing but empty folder: entering it works, and only the program is missing, hence
    // ENOENT below.
    const std::string folder = (m_home.Path() / "leer").string() + "/";
    fs::create_directories(folder);
    char argument[] = "/version";
    // The list ends with a null pointer, as the arguments of a program do. The text is a char
    // array because the elements point to writable characters, which a literal does not give.
    char* const arguments[] = {argument, nullptr};
    const ScopedBaseDirectory workingDirectoryRestored(m_home.Path()); // the start moves into the folder

    StartInstalledProgram(folder, arguments);

    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Das Programm \"" + folder +
                                       "vitrino3\" konnte nicht gestartet werden (" + Cause(ENOENT) + ")."});
}

} // namespace
} // namespace vitrino::test
