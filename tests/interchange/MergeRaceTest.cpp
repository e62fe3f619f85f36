// Merges of one package into one data file started at the same moment in processes of their own (two
// program windows on a fresh installation, or the program and "vitrinotool merge"): every catalogue
// id ends up in the file once.
#include "support/CollectionFixture.h"

#include "interchange/NeueSerienWorker.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "store/MergeLock.h"

#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace vitrino::test {
namespace {

using namespace std::chrono_literals;

// A category, 30 series and 99 items in each: 3,001 entries.
std::string GeneratedPaket() {
    std::string text = "[Kategorie]\r\n100,Kategorie,,\r\n[Serien]\r\n";
    for (int serie = 1; serie <= 30; ++serie)
        text += std::to_string(serie * 1000) + ",2026," + std::to_string(serie) + ",Serie,100,,\r\n";
    text += "[Figuren]\r\n";
    for (int serie = 1; serie <= 30; ++serie)
        for (int item = 1; item <= 99; ++item)
            text += std::to_string(serie * 1000 + item) + ",2,Figur," + std::to_string(serie * 1000) +
                    ",10,,,\r\n";
    return text;
}

class MergeRaceTest : public CollectionTest {
protected:
    // Starts the merges in child processes held at a gate, opens it, and waits for every one.
    void MergeAtOnce(int processes) {
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < processes; ++i) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(gate[1]);
                char ignored;
                [[maybe_unused]] const auto opened = ::read(gate[0], &ignored, 1); // 0 once the gate opens
                g_objektDatei.Reset();
                QuietMergeObserver observer;
                NeueSerienWorker worker(DefaultPaketPath(), observer);
                worker.Run();
                ::_exit(worker.PaketFound() && !worker.Interrupted() ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        g_objektDatei.Reset();
    }

    // How often each catalogue id is in the data file.
    static std::map<std::int32_t, int> IdCounts() {
        std::map<std::int32_t, int> counts;
        for (const VitrinoObject& object : AllObjects())
            ++counts[object.id];
        return counts;
    }

    void ExpectEveryIdOnceAfterRacingMerges(int trials, std::size_t ids) {
        for (int trial = 0; trial < trials; ++trial) {
            std::filesystem::remove(m_dataFile);
            MergeAtOnce(2);
            const std::map<std::int32_t, int> counts = IdCounts();
            EXPECT_EQ(counts.size(), ids) << "trial " << trial;
            for (const auto& [id, count] : counts)
                ASSERT_EQ(count, 1) << "id " << id << ", trial " << trial;
        }
    }
};

TEST_F(MergeRaceTest, TheShippedPackageMergedTwiceAtOnceIsInsertedOnce) {
    std::filesystem::copy_file(VITRINO_DIST_DIR "/paket/vitrinodef.pak", DefaultPaketPath());
    PaketTabelle paket;
    ASSERT_TRUE(vitrino::LoadPaket(DefaultPaketPath(), paket));
    ExpectEveryIdOnceAfterRacingMerges(10, static_cast<std::size_t>(paket.GetCount()));
}

TEST_F(MergeRaceTest, ALargePackageMergedTwiceAtOnceIsInsertedOnce) {
    WritePaket(GeneratedPaket());
    ExpectEveryIdOnceAfterRacingMerges(3, 3001);
}

TEST_F(MergeRaceTest, AMergeThatCannotGetTheFileInTimeInsertsNothingAndSaysWhy) {
    WritePaket(GeneratedPaket());
    MergeLock other;
    ASSERT_EQ(other.Acquire(m_dataFile, 0ms), 0);
    QuietMergeObserver observer;
    NeueSerienWorker worker(DefaultPaketPath(), observer, 100ms);
    worker.Run();
    EXPECT_EQ(worker.GetCounts().Total(), 0);
    EXPECT_EQ(std::filesystem::file_size(m_dataFile), 0u);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(
        m_messages.Utf8Texts()[0],
        "Die Datendatei wird gerade von einem anderen Programm aktualisiert. Die neuen Serien wurden nicht "
        "übernommen; bitte versuchen Sie es später noch einmal.");
    EXPECT_EQ(m_messages.Styles()[0].icon, MessageIcon::Warning);
}

} // namespace
} // namespace vitrino::test
