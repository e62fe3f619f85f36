// Byte-range locks between processes: a slot held by another process makes reads and writes wait
// up to five seconds and then fail silently, and concurrent appenders never share a slot.
#include "StoreFixtures.h"

#include "platform/SharedFile.h"
#include "platform/SystemCalls.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vitrino::test {
namespace {

using namespace std::chrono_literals;

// A child process that locks slot 0 of the file, says so through a pipe, holds it, and ends.
class LockHolder {
public:
    LockHolder(const std::string& path, std::chrono::milliseconds hold) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            SharedFile file;
            const bool locked = file.OpenOrCreate(path).Ok() && file.TryLock(0, 53).Ok();
            const char signal = locked ? 'L' : 'E';
            [[maybe_unused]] const auto written = ::write(ready[1], &signal, 1);
            std::this_thread::sleep_for(hold);
            ::_exit(0);
        }
        ::close(ready[1]);
        char signal = 0;
        m_locked = ::read(ready[0], &signal, 1) == 1 && signal == 'L';
        ::close(ready[0]);
    }
    ~LockHolder() {
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    bool Locked() const { return m_locked; }

private:
    pid_t m_child = -1;
    bool m_locked = false;
};

class Locking : public ::testing::Test {
protected:
    void SetUp() override { WriteSlots(m_path, {{1, 1, 1, "eins"}, {1, 2, 2, "zwei"}}); }

    TempDir m_directory;
    std::string m_path = m_directory.File("geteilt.dat");
    RecordingMessages m_messages;
};

TEST_F(Locking, ASlotHeldLongerThanFiveSecondsFailsReadAndWriteSilently) {
    LockHolder holder(m_path, 11s);
    ASSERT_TRUE(holder.Locked());
    NameFile file(m_path);
    CNameSatz record;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(file.ReadRecord(0, record));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 4500ms) << "it kept trying";
    record.Dnr = 0;
    EXPECT_FALSE(file.WriteRecord(record));
    EXPECT_TRUE(file.ReadRecord(1, record)) << "the next slot is not held";
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(Locking, ASlotReleasedAfterOneSecondIsReadAndWritten) {
    LockHolder holder(m_path, 1s);
    ASSERT_TRUE(holder.Locked());
    NameFile file(m_path);
    CNameSatz record;
    ASSERT_TRUE(file.ReadRecord(0, record));
    EXPECT_EQ(record.GetName(), "eins");
    record.SetName("EINS");
    EXPECT_TRUE(file.WriteRecord(record));
    EXPECT_TRUE(m_messages.Texts().empty());
}

// Each writer appends records whose name, "Typ" and "Symbol" tell together who wrote which version,
// and rewrites its own records; a torn slot would mix two versions.
int AppendAndRewrite(const std::string& path, int writer, int count) {
    NameFile file(path);
    std::vector<int> slots;
    for (int i = 0; i < count; ++i) {
        CNameSatz record;
        char name[40];
        std::snprintf(name, sizeof name, "w%d-%d-v0", writer, i);
        record.SetName(name);
        record.Typ = writer;
        record.Symbol = i % 1000;
        if (!file.AppendRecord(record))
            return 1;
        slots.push_back(record.Dnr);
        if (i % 3 == 2) {
            CNameSatz again;
            const int slot = slots[static_cast<std::size_t>(i / 2)];
            if (!file.ReadRecord(slot, again))
                return 2;
            std::snprintf(name, sizeof name, "w%d-%d-v1", writer, again.Symbol);
            again.SetName(name);
            if (!file.WriteRecord(again))
                return 3;
        }
    }
    return 0;
}

TEST_F(Locking, TwoProcessesAppendingAndRewritingNeverShareOrTearASlot) {
    constexpr int kEach = 400;
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(AppendAndRewrite(m_path, 1, kEach));
    EXPECT_EQ(AppendAndRewrite(m_path, 2, kEach), 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    NameFile file(m_path);
    CNameSatz record;
    std::set<std::int32_t> nummern;
    int records = 0;
    while (file.ReadNext(record, false)) {
        if (record.Nummer <= 2)
            continue; // the two records the test began with
        ++records;
        EXPECT_TRUE(nummern.insert(record.Nummer).second) << "Nummer " << record.Nummer << " given twice";
        int writer = 0, index = 0, version = 0;
        ASSERT_EQ(std::sscanf(record.GetName().c_str(), "w%d-%d-v%d", &writer, &index, &version), 3);
        EXPECT_EQ(writer, record.Typ) << "slot " << record.Dnr;
        EXPECT_EQ(index % 1000, record.Symbol) << "slot " << record.Dnr;
    }
    EXPECT_EQ(records, 2 * kEach) << "no record was overwritten by the other process's append";
}

// Runs body in a child process and waits for it; the child's exit code.
template <typename Body> int InChildProcess(Body body) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Appends count records named prefix-0, prefix-1, ...; the number that failed.
int AppendNamed(CDatenDatei& file, const char* prefix, int count) {
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        CNameSatz record;
        record.SetName(std::string(prefix) + "-" + std::to_string(i));
        failed += file.AppendRecord(record) ? 0 : 1;
    }
    return failed;
}

// A file system with coarse timestamps, where another process's write within the same tick leaves
// the file's times as they were: here they stay at what the first look saw. Sizes stay real.
class CoarseTimestamps {
public:
    CoarseTimestamps() : m_calls(Calls()) { s_frozen.reset(); }

private:
    static int FrozenFstat(int fd, struct stat* info) {
        if (RealSystemCalls().fstat(fd, info) != 0)
            return -1;
        if (!s_frozen)
            s_frozen.emplace(info->st_mtim, info->st_ctim);
        info->st_mtim = s_frozen->first;
        info->st_ctim = s_frozen->second;
        return 0;
    }
    static SystemCalls Calls() {
        SystemCalls calls = RealSystemCalls();
        calls.fstat = FrozenFstat;
        return calls;
    }

    static inline std::optional<std::pair<timespec, timespec>> s_frozen;
    ScopedSystemCalls m_calls;
};

struct ForeignAppends {
    const char* what;
    std::vector<Slot> file;
    int appends; // by the other process
};
void PrintTo(const ForeignAppends& appends, std::ostream* out) {
    *out << appends.what;
}

// A record file shared with another process, in a fresh folder, with the messages recorded.
template <typename Case> class SharedFileTest : public ::testing::TestWithParam<Case> {
protected:
    TempDir m_directory;
    std::string m_path = m_directory.File("geteilt.dat");
    RecordingMessages m_messages;
};

class AppendsWithinOneTick : public SharedFileTest<ForeignAppends> {};

TEST_P(AppendsWithinOneTick, NeitherOverwriteNorRepeatTheOtherProcesssRecords) {
    WriteSlots(m_path, GetParam().file);
    const CoarseTimestamps coarse;
    NameFile file(m_path);
    std::int32_t nummer = 0, externNr = 0, slot = 0;
    file.NextNumbers(nummer, externNr, slot); // from here on the file's numbering is known
    ASSERT_EQ(InChildProcess([&] {
                  NameFile other(m_path);
                  return AppendNamed(other, "fremd", GetParam().appends);
              }),
              0);
    EXPECT_EQ(AppendNamed(file, "eigen", 2), 0);

    NameFile check(m_path);
    CNameSatz record;
    std::set<std::int32_t> nummern, externe;
    std::multiset<std::string> names;
    while (check.ReadNext(record, false)) {
        EXPECT_TRUE(nummern.insert(record.Nummer).second) << "Nummer " << record.Nummer << " given twice";
        EXPECT_TRUE(externe.insert(record.Extern).second) << "Extern " << record.Extern << " given twice";
        names.insert(record.GetName().substr(0, 5));
    }
    EXPECT_EQ(names.count("fremd"), std::size_t(GetParam().appends)) << "the other process's records stay";
    EXPECT_EQ(names.count("eigen"), 2u);
    EXPECT_TRUE(m_messages.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    CoarseTimestamps, AppendsWithinOneTick,
    ::testing::Values(
        ForeignAppends{"the_only_free_slot", {{1, 1, 1, "alt"}, {0, 2, 2}, {1, 3, 3, "alt"}}, 1},
        ForeignAppends{"the_first_of_two_free_slots", {{0, 1, 1}, {1, 2, 2, "alt"}, {0, 3, 3}}, 1},
        ForeignAppends{"both_free_slots", {{0, 1, 1}, {1, 2, 2, "alt"}, {0, 3, 3}}, 2},
        ForeignAppends{"behind_the_end", {{1, 1, 1, "alt"}}, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// A program holding the file open across many operations (a take-over, a merge) while another
// program replaces the file at its path (a restore renames a new one over it) or removes it.
struct Replacement {
    const char* what;
    bool replaced; // else removed
    bool append;   // else a record is rewritten
};
void PrintTo(const Replacement& replacement, std::ostream* out) {
    *out << replacement.what;
}

class FileReplacedWhileHeldOpen : public SharedFileTest<Replacement> {};

TEST_P(FileReplacedWhileHeldOpen, NothingMoreIsWrittenIntoTheOldFile) {
    const Replacement& replacement = GetParam();
    WriteSlots(m_path, {{1, 1, 1, "alt"}});
    NameFile file(m_path);
    ASSERT_TRUE(file.Open());
    ASSERT_EQ(AppendNamed(file, "vorher", 1), 0);
    const std::string oldFile = m_directory.File("alt.dat"); // keeps the old file readable
    ASSERT_EQ(::link(m_path.c_str(), oldFile.c_str()), 0);
    const std::vector<unsigned char> oldBytes = ReadAllBytes(oldFile);
    ASSERT_EQ(InChildProcess([&] {
                  if (!replacement.replaced)
                      return ::unlink(m_path.c_str()) == 0 ? 0 : 1;
                  const std::string fresh = m_directory.File("neu.tmp");
                  WriteSlots(fresh, {{1, 7, 7, "neu"}});
                  return ::rename(fresh.c_str(), m_path.c_str()) == 0 ? 0 : 1;
              }),
              0);

    if (replacement.append) {
        EXPECT_EQ(AppendNamed(file, "nachher", 1), 1);
    } else {
        CNameSatz record;
        ASSERT_TRUE(file.ReadRecord(0, record));
        record.SetName("geaendert");
        EXPECT_FALSE(file.WriteRecord(record));
    }
    EXPECT_EQ(
        m_messages.Utf8Texts(),
        std::vector<std::string>{"Die Datei " + m_path +
                                 " wurde während der Arbeit durch eine andere ersetzt, zum Beispiel beim "
                                 "Wiederherstellen einer Datensicherung. In die ersetzte Datei wird nichts "
                                 "mehr geschrieben."});
    file.Close();
    EXPECT_EQ(ReadAllBytes(oldFile), oldBytes) << "nothing went into the file that was replaced";
    if (replacement.replaced) {
        EXPECT_EQ(ReadAllBytes(m_path), SlotBytes({1, 7, 7, "neu"}));
        CNameSatz record;
        record.SetName("danach");
        EXPECT_TRUE(file.AppendRecord(record)) << "the next operation opens the file now at the path";
        EXPECT_EQ(record.Nummer, 8);
        EXPECT_EQ(record.Dnr, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Restore, FileReplacedWhileHeldOpen,
                         ::testing::Values(Replacement{"replaced_append", true, true},
                                           Replacement{"replaced_rewrite", true, false},
                                           Replacement{"removed_append", false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace vitrino::test
