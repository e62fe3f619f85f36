/*
 * At program start RunStartupMerge decides whether the supplied catalogue has to be merged into
 * the collection, calls the dialog it is given, and records the outcome. Two stored values drive
 * this: Update in the registry and DataVersion in the settings file. A completed merge sets them
 * to 0 and 200, even when nothing was inserted; an interrupted one leaves them, so the merge comes
 * round again. Most tests replace the dialog by a counter with a fixed answer, and one runs the
 * real worker against a locked data file.
 */
#include "startup/StartupMerge.h"
#include "interchange/NeueSerienWorker.h"
#include "model/CObjektDatei.h"
#include "model/NamenTabelle.h"
#include "model/SummenTabelle.h"
#include "platform/BaseDirectory.h"
#include "platform/ConfigFileRegistry.h"
#include "platform/Messages.h"
#include "startup/CEinstellungsDatei.h"
#include "support/OtherProcessLock.h"
#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace vitrino::test {
namespace {

// A base directory, a registry and a source directory of their own; the merge dialog is scripted.
class StartupMerge : public ::testing::Test {
protected:
    // Both tables are global. They start empty and marked stale, so a later NeedsRebuild of false
    // proves that the merge rebuilt them.
    StartupMerge() {
        g_summenTabelle.Clear();
        g_namenTabelle.Clear();
        g_summenTabelle.SetNeedsRebuild(true);
        g_namenTabelle.SetNeedsRebuild(true);
    }

    // The answer stands for the merge result: IDOK for something inserted, IDCANCEL for nothing
    // merged, IDABORT for a stop part way.
    StartupMergeResult Run(int dialogResult = IDCANCEL) {
        return RunStartupMerge([&] {
            ++m_dialogRuns;
            return dialogResult;
        });
    }

    void SetUpdate(int value) { ASSERT_TRUE(m_registry.WriteProfileInt("Programm", "Update", value)); }
    // -1 stands for a missing value here and in DataVersion, which keeps "not written" apart from
    // a stored 0.
    int Update() const { return m_registry.GetProfileInt("Programm", "Update", -1); }
    int DataVersion() const { return CEinstellungsDatei().GetInt("DataVersion", -1); }

    // The temporary directory comes first because the paths below it depend on it, and the
    // registry comes after the variable that leads its configuration into that directory. The
    // source directory "quellen" differs from the base directory, so merges are not held back.
    TempDir m_directory;
    ScopedBaseDirectory m_base{m_directory.Path()};
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_directory.File("konfig").c_str()};
    ScopedEnvironment m_source{"VITRINO_SOURCE_DIR", m_directory.File("quellen").c_str()};
    ConfigFileRegistry m_registry;
    RecordingMessages m_messages;
    int m_dialogRuns = 0;
};

struct StartCase {
    const char* what;
    std::optional<int> update;      // none: no value
    std::optional<int> dataVersion; // none: no settings file
    bool merges;
};

class StartupMergeCases : public StartupMerge, public ::testing::WithParamInterface<StartCase> {};

// When no merge is due, both values must stay as they were, and a missing one must stay missing.
TEST_P(StartupMergeCases, MergesWhenANewInstallationOrAnOlderCatalogueSaysSo) {
    const StartCase& c = GetParam();
    if (c.update)
        SetUpdate(*c.update);
    if (c.dataVersion) {
        ASSERT_TRUE(CEinstellungsDatei().SetInt("DataVersion", *c.dataVersion));
    }

    const StartupMergeResult result = Run();
    EXPECT_EQ(m_dialogRuns, c.merges ? 1 : 0);
    EXPECT_EQ(result, c.merges ? StartupMergeResult::NothingMerged : StartupMergeResult::NotDue);
    EXPECT_EQ(DataVersion(), c.merges ? 200 : c.dataVersion.value_or(-1));
    EXPECT_EQ(Update(), c.merges ? 0 : c.update.value_or(-1));
    EXPECT_TRUE(m_messages.Texts().empty());

    // Once recorded, the next start does not merge again.
    Run();
    EXPECT_EQ(m_dialogRuns, c.merges ? 1 : 0);
}

// The cases fit one rule: merge when Update is 1 or DataVersion is below 200, with missing
// settings counting as older. 150 merges, 200 merges only on Update, and 201 is left alone.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartupMergeCases,
    ::testing::Values(StartCase{"FirstStartAfterInstallation", 1, std::nullopt, true},
                      StartCase{"NormalStart", 0, 200, false}, StartCase{"OlderCatalogue", 0, 150, true},
                      StartCase{"NoRegistryValueAndNoSettings", std::nullopt, std::nullopt, true},
                      StartCase{"UpdateOverANewerCatalogue", 1, 200, true},
                      StartCase{"NewerCatalogueThanThisBuild", 0, 201, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(StartupMerge, AMergeThatInsertedSomethingRebuildsTheTables) {
    SetUpdate(1);
    EXPECT_EQ(Run(IDOK), StartupMergeResult::Merged);
    EXPECT_FALSE(g_summenTabelle.NeedsRebuild());
    EXPECT_FALSE(g_namenTabelle.NeedsRebuild());
    EXPECT_EQ(DataVersion(), 200);
    EXPECT_EQ(Update(), 0);
}

// The first start runs the real worker against a lock, the second a scripted abort; both must
// leave Update at 1.
TEST_F(StartupMerge, AMergeThatStoppedPartWayIsDueAgainAtTheNextStart) {
    SetUpdate(1);
    std::filesystem::create_directories(m_directory.Path() / "paket");
    const std::string paket = "[Kategorie]\r\n100,K,,\r\n";
    WriteAllBytes(m_directory.File("paket/vitrinodef.pak"), {paket.begin(), paket.end()});
    // An empty data file is created so that the lock below has a file to hold, and the reset makes
    // the global object file forget what it knew of an earlier one.
    WriteAllBytes(m_directory.File("daten/vitrino.dat"), {});
    g_objektDatei.Reset();
    {
        // Another program holds the data file's appends: the merge cannot insert its category.
        const OtherProcessLock appends(m_directory.File("daten/vitrino.dat"), kAppendLockByte, 1);
        // RunStartupMerge is called directly here, past the counter in Run, with a worker that
        // reads the package written above.
        EXPECT_EQ(RunStartupMerge([] {
                      QuietMergeObserver observer;
                      NeueSerienWorker worker(DefaultPaketPath(), observer);
                      worker.Run();
                      return worker.GetResult();
                  }),
                  StartupMergeResult::Interrupted);
    }
    EXPECT_EQ(Update(), 1);
    EXPECT_EQ(DataVersion(), -1);
    // The name table is brought up to date even though the merge did not finish.
    EXPECT_FALSE(g_namenTabelle.NeedsRebuild());
    g_objektDatei.Reset();

    EXPECT_EQ(Run(IDABORT), StartupMergeResult::Interrupted);
    // The count is 1 and not 2 because the first start did not go through Run.
    EXPECT_EQ(m_dialogRuns, 1) << "due again";
    EXPECT_EQ(Update(), 1);
}

TEST_F(StartupMerge, InTheSourceDirectoryItWarnsAndNeverMerges) {
    std::string source = GetBaseDirectory();
    // Uppercasing the path shows that the directories are compared without regard to case. Bytes
    // outside a to z stay as they are, so other characters in the path are not damaged.
    std::ranges::transform(source, source.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    ScopedEnvironment inSource("VITRINO_SOURCE_DIR", source.c_str());
    SetUpdate(1);
    EXPECT_EQ(Run(IDOK), StartupMergeResult::SourceDirectory);
    EXPECT_EQ(m_dialogRuns, 0);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Warning, working in Source-Dir!!"});
    // The request stays recorded and is still pending for a start outside the source directory.
    EXPECT_EQ(Update(), 1);
    EXPECT_EQ(DataVersion(), -1);
}

} // namespace
} // namespace vitrino::test
