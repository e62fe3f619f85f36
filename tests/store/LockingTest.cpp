// Byte-range locks between processes: a slot held by another process makes reads and writes wait
// up to five seconds and then fail silently, and concurrent appenders never share a slot.
#include "StoreFixtures.h"

#include "platform/SharedFile.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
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
            const bool locked = file.OpenOrCreate(path) == 0 && file.TryLock(0, 53) == 0;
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

} // namespace
} // namespace vitrino::test
