#include "RunSetup.h"
#include "SetupFixture.h"
#include "UpdatePayload.h"
#include "startup/DataVersion.h"

#include <gtest/gtest.h>

#include <optional>

namespace vitrino::test {
namespace {

// A bundle of the small distribution, started over a registered installation as the program starts
// the one it downloaded; the user clicks "Updaten" once the wizard shows.
class RunBundleTest : public SetupFixture {
protected:
    RunBundleTest() {
        fs::create_directories(m_home.Path() / "tmp");
        fs::create_directories(m_home.Path() / "Downloads");
        WriteText(m_setup, "setup program bytes");
        WriteText(m_installation / "vitrino3", "altes Programm");
        GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, m_installation.string() + "/");
    }

    // Writes the bundle to file and runs it from there; whether the wizard showed.
    bool Run(const fs::path& file) {
        EXPECT_EQ(WriteUpdateBundle(m_setup, m_source, file), "");
        const FinishClicker user;
        EXPECT_EQ(RunSetup({}, QString::fromStdString(file.string()), Context().system), 0);
        return user.Clicked();
    }

    fs::path m_setup = m_home.Path() / "vitrinosetup";
    fs::path m_installation = m_home.Path() / "Sammlung";
};

struct RecordedVersionCase {
    const char* name;
    std::optional<int> recorded; // none: an installation from before the version was recorded
    std::string refusedAs;       // the installed version the refusal names; empty: the update installs
};

void PrintTo(const RecordedVersionCase& versionCase, std::ostream* out) {
    *out << versionCase.name;
}

class UpdateDirection : public RunBundleTest, public ::testing::WithParamInterface<RecordedVersionCase> {};

// Updates only go forward: a bundle over an installation as new as itself or newer says so and ends
// before anything of it is unpacked, copied or started.
TEST_P(UpdateDirection, OnlyAnOlderInstallationIsUpdated) {
    const auto& [name, recorded, refusedAs] = GetParam();
    if (recorded)
        GetRegistry().WriteProfileInt(kRegistryProgramm, kRegistryVersion, *recorded);
    if (!refusedAs.empty())
        fs::remove(m_home.Path() / "tmp"); // an unpacking would now be reported

    const bool shown = Run(m_home.Path() / "Downloads/vitrinoupdt");

    if (refusedAs.empty()) {
        EXPECT_TRUE(shown);
        EXPECT_TRUE(m_messages.Texts().empty());
        EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "neues Programm");
        EXPECT_EQ(RegistryVersion(), GetDataVersion());
        EXPECT_EQ(m_started.size(), 1u);
        return;
    }
    EXPECT_FALSE(shown);
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Auf Ihrem Computer ist bereits die Version " + refusedAs +
                                       " oder eine neuere installiert. Das Update wird nicht installiert."});
    EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "altes Programm");
    EXPECT_FALSE(fs::exists(m_installation / "paket"));
    EXPECT_TRUE(m_started.empty());
    EXPECT_EQ(RegistryVersion(), *recorded);
}

INSTANTIATE_TEST_SUITE_P(RunSetup, UpdateDirection,
                         ::testing::Values(RecordedVersionCase{"NoneRecorded", std::nullopt, ""},
                                           RecordedVersionCase{"Older", 199, ""},
                                           RecordedVersionCase{"Same", 200, "2.00"},
                                           RecordedVersionCase{"Newer", 210, "2.10"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InstallerPlace {
    const char* name;
    const char* file; // below the temporary home; the installation is "Sammlung"
    std::optional<int> recorded;
    bool removed;
};

void PrintTo(const InstallerPlace& place, std::ostream* out) {
    *out << place.file;
}

class DownloadedInstaller : public RunBundleTest, public ::testing::WithParamInterface<InstallerPlace> {};

// The installer the program saved as the installation's "update" goes once it ran, whatever the
// outcome; a bundle started from anywhere else stays.
TEST_P(DownloadedInstaller, IsRemovedOnlyFromTheInstallation) {
    const auto& [name, file, recorded, removed] = GetParam();
    if (recorded)
        GetRegistry().WriteProfileInt(kRegistryProgramm, kRegistryVersion, *recorded);

    Run(m_home.Path() / file);

    EXPECT_EQ(fs::exists(m_home.Path() / file), !removed);
    EXPECT_NE(ReadAllText(m_installation / "vitrino3"), "") << "the installation is still there";
}

INSTANTIATE_TEST_SUITE_P(
    RunSetup, DownloadedInstaller,
    ::testing::Values(InstallerPlace{"InTheInstallation", "Sammlung/update", std::nullopt, true},
                      InstallerPlace{"InTheInstallationAndRefused", "Sammlung/update", 200, true},
                      InstallerPlace{"InTheInstallationSpelledOtherwise", "Sammlung/../Sammlung//update",
                                     std::nullopt, true},
                      InstallerPlace{"InDownloads", "Downloads/vitrinoupdt", std::nullopt, false},
                      InstallerPlace{"NamedUpdateInDownloads", "Downloads/update", std::nullopt, false},
                      InstallerPlace{"NamedOtherwiseInTheInstallation", "Sammlung/vitrinoupdt", std::nullopt,
                                     false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vitrino::test
