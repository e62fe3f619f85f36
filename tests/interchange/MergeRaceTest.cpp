// Merges of one package into one data file started at the same moment in processes of their own (two
// program windows on a fresh installation, or the program and "vitrinotool merge"): every catalogue
// id ends up in the file once.
#include "support/CollectionFixture.h"

#include "interchange/Datensicherung.h"
#include "interchange/NeueSerienWorker.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "interchange/Uebernahme10.h"
#include "platform/AtomicFile.h"
#include "store/MergeLock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sys/wait.h>
#include <thread>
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
    // Starts each job in a child process held at a gate, opens it, and waits for every one; the
    // jobs' results are their exit codes.
    std::vector<int> RunAtOnce(const std::vector<std::function<int()>>& jobs) {
        int gate[2];
        EXPECT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (const std::function<int()>& job : jobs) {
            const pid_t child = ::fork();
            EXPECT_GE(child, 0);
            if (child == 0) {
                ::close(gate[1]);
                char ignored;
                [[maybe_unused]] const auto opened = ::read(gate[0], &ignored, 1); // 0 once the gate opens
                g_objektDatei.Reset();
                ::_exit(job());
            }
            children.push_back(child);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        std::vector<int> results;
        for (const pid_t child : children) {
            int status = 0;
            EXPECT_EQ(::waitpid(child, &status, 0), child);
            results.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
        g_objektDatei.Reset();
        return results;
    }

    // A merge of the default package: 0 when it ran through, 1 when it could not.
    static int Merge() {
        QuietMergeObserver observer;
        NeueSerienWorker worker(DefaultPaketPath(), observer);
        worker.Run();
        return worker.PaketFound() && !worker.Interrupted() ? 0 : 1;
    }

    void MergeAtOnce(int processes) {
        const std::vector<int> results =
            RunAtOnce(std::vector<std::function<int()>>(std::size_t(processes), Merge));
        EXPECT_EQ(results, std::vector<int>(std::size_t(processes), 0));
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
    ASSERT_EQ(other.Acquire(m_dataFile, 0ms).Error(), 0);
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

// A merge that waited for a restore gets the lock the restore gave back on the file it replaced: it
// holds the file now at the path, so a third one has to wait for it.
TEST_F(MergeRaceTest, ALockHandedOverAcrossAReplacementHoldsTheNewFile) {
    auto restoring = std::make_unique<MergeLock>();
    ASSERT_EQ(restoring->Acquire(m_dataFile, 0ms).Error(), 0);
    int waited = -1;
    MergeLock merging;
    std::thread waiter([&] { waited = merging.Acquire(m_dataFile, 5s).Error(); });
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(ReplaceFileContents(m_dataFile, "restored").Error(), 0);
    restoring.reset();
    waiter.join();
    ASSERT_EQ(waited, 0);

    MergeLock third;
    EXPECT_EQ(third.Acquire(m_dataFile, 100ms).Error(), ETIMEDOUT);
}

// Restore, merge and take-over each hold the data file for their whole run, so that started at once
// in processes of their own they take turns: whatever the order, nothing is written twice, into a
// file that was replaced meanwhile, or half into one file and half into the other.
using Bytes = std::vector<unsigned char>;

// The used slots of a data file's bytes, each as its catalogue id and its name.
std::vector<std::pair<std::int32_t, std::string>> UsedSlots(const Bytes& bytes) {
    std::vector<std::pair<std::int32_t, std::string>> slots;
    for (std::size_t at = 0; at + VitrinoObject::kRecordSize <= bytes.size();
         at += VitrinoObject::kRecordSize) {
        if (bytes[at] != 1)
            continue;
        std::int32_t id = 0;
        std::memcpy(&id, bytes.data() + at + 53, sizeof id);
        slots.emplace_back(id, reinterpret_cast<const char*>(bytes.data() + at + 9));
    }
    return slots;
}

// How often each catalogue id of the package is in a data file's bytes.
std::map<std::int32_t, int> PaketIdCounts(const Bytes& bytes) {
    std::map<std::int32_t, int> counts;
    for (const auto& [id, name] : UsedSlots(bytes))
        if (id > 0)
            ++counts[id];
    return counts;
}

void ExpectEveryPaketIdOnce(const Bytes& bytes, const std::string& what) {
    const std::map<std::int32_t, int> counts = PaketIdCounts(bytes);
    EXPECT_EQ(counts.size(), 3001u) << what;
    for (const auto& [id, count] : counts)
        ASSERT_EQ(count, 1) << what << ": id " << id;
}

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

class SafekeepingRaceTest : public MergeRaceTest {
protected:
    // The data file as the restore finds it: one own category.
    Bytes MakeCollection() {
        std::filesystem::remove(m_dataFile);
        std::filesystem::remove(SafetyCopyPath());
        g_objektDatei.Reset();
        AddCatalogue(TypKategorie, "Vor der Wiederherstellung", 0);
        g_objektDatei.Reset();
        return ReadAllBytes(m_dataFile);
    }

    TempDir m_backup;
};

TEST_F(SafekeepingRaceTest, ARestoreAndAMergeAtOnceTakeTurns) {
    WritePaket(GeneratedPaket());
    ASSERT_EQ(Merge(), 0);
    ASSERT_EQ(DatenSichern(m_backup.Path().string()), 1);
    const Bytes backup = ReadAllBytes(m_backup.File("vitrino.dat"));
    ExpectEveryPaketIdOnce(backup, "the backup");

    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        MakeCollection();
        // 0 when the merge inserted nothing (the restored catalogue was there), 1 when it did, 2 failed.
        const auto merge = [] {
            QuietMergeObserver observer;
            NeueSerienWorker worker(DefaultPaketPath(), observer);
            worker.Run();
            if (!worker.PaketFound() || worker.AppendFailed())
                return 2;
            return worker.GetCounts().Total() > 0 ? 1 : 0;
        };
        const auto restore = [&] {
            Pause(trial * 4); // somewhere in the merge's run
            return DatenWiederherstellen(m_backup.Path().string()) ? 0 : 1;
        };
        const std::vector<int> results = RunAtOnce({merge, restore});
        ASSERT_EQ(results.size(), 2u);
        EXPECT_NE(results[0], 2);
        EXPECT_EQ(results[1], 0);

        ExpectEveryPaketIdOnce(ReadAllBytes(m_dataFile), "the data file");
        // A merge that inserted ran before the restore, which kept its inserts in the safety copy.
        if (results[0] == 1)
            ExpectEveryPaketIdOnce(ReadAllBytes(SafetyCopyPath()), "the safety copy");
    }
}

// Version-1 figures "V1 Figur 1" ... in dir, in no series.
void WriteV1Figures(const std::filesystem::path& dir, int count) {
    constexpr std::size_t kFigurSize = 144;
    Bytes bytes(kFigurSize * std::size_t(count), 0);
    for (int figure = 0; figure < count; ++figure) {
        unsigned char* slot = bytes.data() + kFigurSize * std::size_t(figure);
        slot[0] = 1;
        const std::int32_t id = figure + 1;
        std::memcpy(slot + 4, &figure, sizeof figure);
        std::memcpy(slot + 8, &id, sizeof id);
        const std::string name = "V1 Figur " + std::to_string(id);
        std::memcpy(slot + 12, name.data(), name.size());
    }
    WriteAllBytes((dir / "figuren.dat").string(), bytes);
}

int V1FigureCount(const Bytes& bytes) {
    int count = 0;
    for (const auto& [id, name] : UsedSlots(bytes))
        count += name.starts_with("V1 Figur ");
    return count;
}

TEST_F(SafekeepingRaceTest, ATakeOverAndARestoreAtOnceTakeTurns) {
    constexpr int kFigures = 1500;
    TempDir v1;
    WriteV1Figures(v1.Path(), kFigures);
    AddCatalogue(TypKategorie, "Gesichert", 0);
    ASSERT_EQ(DatenSichern(m_backup.Path().string()), 1);

    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        MakeCollection();
        const auto takeOver = [&] { return Datenuebernahme(v1.Path().string()) ? 0 : 1; };
        const auto restore = [&] {
            Pause(trial * 20); // somewhere in the take-over's run
            return DatenWiederherstellen(m_backup.Path().string()) ? 0 : 1;
        };
        EXPECT_EQ(RunAtOnce({takeOver, restore}), (std::vector<int>{0, 0}));

        // The figures are whole in the file the take-over wrote to: the restored one when it came
        // second, else the one the restore replaced and kept as its safety copy.
        const int inDataFile = V1FigureCount(ReadAllBytes(m_dataFile));
        const int inSafetyCopy = V1FigureCount(ReadAllBytes(SafetyCopyPath()));
        EXPECT_TRUE((inDataFile == kFigures && inSafetyCopy == 0) ||
                    (inDataFile == 0 && inSafetyCopy == kFigures))
            << inDataFile << " in the data file, " << inSafetyCopy << " in the safety copy";
    }
}

// Names in a directory that are not in keep.
std::vector<std::string> Strangers(const std::filesystem::path& directory,
                                   const std::vector<std::string>& keep) {
    std::vector<std::string> strangers;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (std::ranges::find(keep, entry.path().filename().string()) == keep.end())
            strangers.push_back(entry.path().filename().string());
    return strangers;
}

// A restore killed at any moment leaves the previous data file or the restored one, never a mix;
// what it was writing is gone after the next start or restore.
TEST_F(SafekeepingRaceTest, ARestoreKilledAtAnyMomentLeavesNothingBehind) {
    std::filesystem::create_directories(m_directory.Path() / "bilder");
    VitrinoObject own;
    own.Typ = TypKategorie;
    own.SetName("Eigene Kategorie");
    own.SetPicture("eigen.jpg");
    ASSERT_TRUE(own.Add());
    WriteAllBytes(m_directory.File("bilder/eigen.jpg"), Bytes(4'000'000, 'j'));
    // A collection of 60,000 objects, so that the restore's writes take a while.
    Bytes large;
    const Bytes slot = ReadAllBytes(m_dataFile);
    for (int copy = 0; copy < 60'000; ++copy)
        large.insert(large.end(), slot.begin(), slot.end());
    WriteAllBytes(m_dataFile, large);
    g_objektDatei.Reset();
    ASSERT_EQ(DatenSichern(m_backup.Path().string()), 1);
    const std::vector<std::string> daten = {"vitrino.dat", "vitrino-sicherheitskopie.dat"};
    const std::vector<std::string> bilder = {"eigen.jpg"};

    const auto startRestore = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            g_objektDatei.Reset();
            ::_exit(DatenWiederherstellen(m_backup.Path().string()) ? 0 : 1);
        }
        return child;
    };
    // Half the kills are spread over the time one restore takes in this build (a sanitizer build is
    // many times slower), half come while a file is being written.
    MakeCollection();
    const auto started = std::chrono::steady_clock::now();
    const pid_t timed = startRestore();
    ASSERT_GE(timed, 0);
    int timedStatus = 0;
    ASSERT_EQ(::waitpid(timed, &timedStatus, 0), timed);
    const auto restoreTime =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);

    constexpr int kRounds = 20;
    int interrupted = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Bytes before = MakeCollection();
        const pid_t child = startRestore();
        ASSERT_GE(child, 0);
        bool ended = false;
        if (round % 2 == 0)
            Pause(static_cast<int>(restoreTime.count() * round / kRounds));
        else // the moment a file is being written, whatever this build's speed
            while (Strangers(m_directory.Path() / "daten", daten).empty() &&
                   Strangers(m_directory.Path() / "bilder", bilder).empty() &&
                   !(ended = ::waitpid(child, nullptr, WNOHANG) == child))
                Pause(1);
        ::kill(child, SIGKILL);
        if (!ended) {
            ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        }

        const Bytes after = ReadAllBytes(m_dataFile);
        EXPECT_TRUE(after == before || after == large) << "a data file of " << after.size() << " bytes";
        const bool leftovers = !Strangers(m_directory.Path() / "daten", daten).empty() ||
                               !Strangers(m_directory.Path() / "bilder", bilder).empty();
        interrupted += leftovers;

        // The next start, or the next restore.
        if (round % 2 == 0) {
            CleanUpAbandonedWrites();
        } else {
            g_objektDatei.Reset();
            EXPECT_EQ(DatenWiederherstellen(m_backup.Path().string()), 1);
            EXPECT_EQ(ReadAllBytes(m_dataFile), large);
        }
        EXPECT_EQ(Strangers(m_directory.Path() / "daten", daten), std::vector<std::string>{});
        EXPECT_EQ(Strangers(m_directory.Path() / "bilder", bilder), std::vector<std::string>{});
    }
    EXPECT_GT(interrupted, 0) << "no kill came while the restore was writing";
}

} // namespace
} // namespace vitrino::test
