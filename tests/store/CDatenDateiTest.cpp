/*
 * Records live in a file of 53-byte slots, and these tests fix how slots are numbered, reused,
 * passed over and searched. AppendRecord works out Nummer, Extern and the slot from what the file
 * holds at that moment and puts them into the caller's record. ReadNext keeps a position between
 * calls, and a search may run in the middle of such a pass. Many tests write slots directly or
 * change them through a second NameFile, because the results must follow the file and not what one
 * object remembers.
 */
#include "StoreFixtures.h"

#include "store/CNameSatz.h"
#include "text/TextCodec.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

class CDatenDateiTest : public ::testing::Test {
protected:
    // The recorders are built before the file object, so messages and progress from its first
    // moment on are caught.
    TempDir m_directory;
    std::string m_path = m_directory.File("slots.dat");
    RecordingMessages m_messages;
    RecordingProgress m_progress;
    NameFile m_file{m_path};

    CNameSatz Append(const char* name, std::int32_t wantedExtern = 0) {
        CNameSatz record;
        record.SetName(name);
        record.Extern = wantedExtern;
        // EXPECT is used because ASSERT cannot leave a function that returns a value. The record
        // comes back with the numbers the append gave it.
        EXPECT_TRUE(m_file.AppendRecord(record));
        return record;
    }
};

TEST_F(CDatenDateiTest, CreatesAMissingFileAndNumbersTheFirstRecordOne) {
    // Counting the records of a missing file gives 0 and does not create it; the first append
    // does.
    EXPECT_EQ(m_file.GetRecordCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_path));
    const CNameSatz first = Append("Erste");
    EXPECT_EQ(first.Dnr, 0);
    EXPECT_EQ(first.Nummer, 1);
    EXPECT_EQ(first.Extern, 1);
    EXPECT_EQ(first.Belegt, 1);
    EXPECT_EQ(std::filesystem::file_size(m_path), 53u);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_FALSE(m_file.IsOpen()) << "no handle stays open between operations";
}

struct NumberingCase {
    const char* what;
    std::vector<Slot> slots;
    // The lowest Extern the caller accepts; 0 leaves the choice to the append.
    std::int32_t wantedExtern;
    std::int32_t nummer;
    std::int32_t externNr;
    std::int32_t slot;
};

// Test output uses this function instead of the bytes of the structure. It is found through the
// namespace of its argument, so it has to stay next to the type.
void PrintTo(const NumberingCase& c, std::ostream* os) {
    *os << c.what;
}

class Numbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(Numbering, AssignsNummerExternAndSlotAsDescribed) {
    const NumberingCase& c = GetParam();
    TempDir directory;
    WriteSlots(directory.File("slots.dat"), c.slots);
    NameFile file(directory.File("slots.dat"));
    CNameSatz record;
    record.Extern = c.wantedExtern;
    ASSERT_TRUE(file.AppendRecord(record)) << c.what;
    EXPECT_EQ(record.Nummer, c.nummer) << c.what;
    EXPECT_EQ(record.Extern, c.externNr) << c.what;
    EXPECT_EQ(record.Dnr, c.slot) << c.what;
}

// Slots are given as Belegt, Nummer, Extern. The new Nummer is one more than the larger of the
// slot count and the highest Nummer below 30,000,000, free slots included: numbers 1, 9 and 3 give
// 10, while 1, 1 and 2 in three slots give 4. Extern is the lowest value not in the file from the
// wanted one upward: with 1, 2 and 4 present it is 3, or 5 when at least 4 is wanted. The record
// goes into the first free slot, otherwise behind the last.
INSTANTIATE_TEST_SUITE_P(
    Files, Numbering,
    ::testing::Values(
        NumberingCase{"highest Nummer wins", {{1, 1, 1}, {1, 2, 2}, {1, 7, 3}}, 0, 8, 4, 3},
        NumberingCase{"slot count wins", {{1, 1, 1}, {1, 1, 2}, {1, 2, 3}}, 0, 4, 4, 3},
        NumberingCase{"30,000,000 and more are ignored", {{1, 1, 1}, {1, 30'000'000, 2}}, 0, 3, 3, 2},
        NumberingCase{"29,999,998 counts", {{1, 29'999'998, 1}}, 0, 29'999'999, 2, 1},
        NumberingCase{"free slots keep their numbers", {{1, 1, 1}, {0, 9, 2}, {1, 3, 3}}, 0, 10, 4, 1},
        NumberingCase{"the first free slot is reused", {{0, 1, 1}, {1, 2, 2}, {0, 3, 3}}, 0, 4, 4, 0},
        NumberingCase{"Extern fills the first gap", {{1, 1, 1}, {1, 2, 2}, {1, 3, 4}}, 0, 4, 3, 3},
        NumberingCase{"Extern at least the wanted value", {{1, 1, 1}, {1, 2, 2}, {1, 3, 4}}, 4, 4, 5, 3},
        NumberingCase{"a wanted Extern that is free stays", {{1, 1, 1}}, 50, 2, 50, 1},
        NumberingCase{"a garbled Belegt is a used record", {{5, 1, 1}, {0, 2, 2}}, 0, 3, 3, 1}));

// Files that leave no "Nummer" below the limit for a new record: the append fails with a message and
// writes nothing. Sparse files stand for long ones; they cost no disk.
struct ExhaustedCase {
    const char* what;
    std::vector<Slot> slots;
    // 0 leaves the file as the slots made it.
    std::int64_t length; // the file is stretched to this many bytes when longer than its slots
};

void PrintTo(const ExhaustedCase& c, std::ostream* os) {
    *os << c.what;
}

class Exhausted : public ::testing::TestWithParam<ExhaustedCase> {};

TEST_P(Exhausted, AppendFailsWithAMessageAndWritesNothing) {
    const ExhaustedCase& c = GetParam();
    TempDir directory;
    const std::string path = directory.File("slots.dat");
    WriteSlots(path, c.slots);
    if (c.length > 0)
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(c.length));
    // A stretched file can be hundreds of gigabytes long, so its content is not read and its size
    // alone is compared.
    const std::vector<unsigned char> before =
        c.length > 0 ? std::vector<unsigned char>{} : ReadAllBytes(path);
    const auto size = std::filesystem::file_size(path);
    RecordingMessages messages;
    NameFile file(path);
    CNameSatz record;
    EXPECT_FALSE(file.AppendRecord(record)) << c.what;
    EXPECT_EQ(std::filesystem::file_size(path), size) << c.what;
    if (c.length == 0) {
        EXPECT_EQ(ReadAllBytes(path), before) << c.what;
    }
    // The check has to stop the test here, because the next lines use the first message.
    ASSERT_EQ(messages.Texts().size(), 1u) << c.what;
    // The message text is in Windows-1252 and is converted for the comparison with the UTF-8 path.
    EXPECT_EQ(Utf8FromCp1252(messages.Texts()[0]),
              "In der Datei " + path +
                  " ist keine neue Nummer mehr frei. Der neue Eintrag wurde nicht angelegt.")
        << c.what;
    EXPECT_EQ(messages.Styles()[0].icon, MessageIcon::Warning) << c.what;
    EXPECT_FALSE(file.IsOpen()) << c.what;
}

// 29,999,999 is the last number that can be given, so it blocks the append whether it stands in a
// used slot, in a free one or as the slot count. The two longest files guard the counting: in 32
// bits, 2^31 slots would turn negative and 2^33 slots would come out as 0, which looks like an
// empty file.
INSTANTIATE_TEST_SUITE_P(
    Files, Exhausted,
    ::testing::Values(ExhaustedCase{"29,999,999 is taken", {{1, 1, 1}, {1, 29'999'999, 2}}, 0},
                      ExhaustedCase{"taken in a free slot", {{0, 29'999'999, 1}, {1, 30'000'000, 2}}, 0},
                      ExhaustedCase{"29,999,999 slots", {{1, 1, 1}}, 29'999'999LL * 53},
                      ExhaustedCase{"2^31 slots", {{1, 1, 1}}, (1LL << 31) * 53},
                      ExhaustedCase{"more slots than an int counts", {{1, 1, 1}}, (1LL << 33) * 53}));

TEST_F(CDatenDateiTest, ReusesTheSlotOfADeletedRecordAndKeepsTheSlotCount) {
    Append("A");
    CNameSatz b = Append("B");
    Append("C");
    // Deleting means writing the record back with Belegt 0; its numbers stay in the slot until a
    // new record takes it.
    b.Belegt = 0;
    ASSERT_TRUE(m_file.WriteRecord(b));
    const CNameSatz d = Append("D");
    EXPECT_EQ(d.Dnr, 1);
    EXPECT_EQ(d.Nummer, 4) << "the old number stays in the free slot, so it is not given again";
    EXPECT_EQ(m_file.GetRecordCount(), 3);
}

// Each append must look at the file afresh. Slots 0 to 2 hold A, B and C, D takes over slot 1, and
// E and F go to slots 3 and 4.
TEST_F(CDatenDateiTest, NumbersStayExactWhenAnotherOpenerChangesTheFileBetweenAppends) {
    Append("A");
    Append("B");
    Append("C");
    NameFile other(m_path); // its own open file, like a second program instance
    CNameSatz b;
    ASSERT_TRUE(other.ReadRecord(1, b));
    b.Belegt = 0;
    ASSERT_TRUE(other.WriteRecord(b));
    EXPECT_EQ(Append("D").Dnr, 1) << "the slot the other opener freed";

    CNameSatz e;
    ASSERT_TRUE(other.AppendRecord(e));
    EXPECT_EQ(e.Nummer, 5);
    // D received Extern 4 because the freed slot still held 2. Now 1, 4 and 3 are in use, so 2 is
    // the first gap.
    EXPECT_EQ(e.Extern, 2) << "Extern 2 left with B's slot when D took it over";
    const CNameSatz f = Append("F");
    EXPECT_EQ(f.Nummer, 6) << "the other opener's append is seen";
    EXPECT_EQ(f.Dnr, 4);
    // After E the values 1 to 4 are taken.
    EXPECT_EQ(f.Extern, 5);
}

TEST_F(CDatenDateiTest, AShortLastSlotCountsAndReadsAsZeros) {
    std::vector<unsigned char> bytes = SlotBytes({1, 1, 1, "Ganz"});
    const std::vector<unsigned char> second = SlotBytes({1, 2, 2, "Halb"});
    // The 20 bytes are 9 of numbers and 11 of the name. With 53 + 20 = 73 bytes the count is
    // rounded up to 2.
    bytes.insert(bytes.end(), second.begin(), second.begin() + 20); // name cut after 11 bytes
    WriteAllBytes(m_path, bytes);
    EXPECT_EQ(m_file.GetRecordCount(), 2);
    CNameSatz record;
    ASSERT_TRUE(m_file.ReadRecord(1, record));
    EXPECT_EQ(record.Nummer, 2);
    EXPECT_EQ(record.GetName(), "Halb");
    EXPECT_EQ(record.Typ, 0);
    EXPECT_EQ(record.Symbol, 0) << "the missing bytes read as zero";
    EXPECT_FALSE(m_file.ReadRecord(2, record)) << "a slot beyond the end";
    EXPECT_FALSE(m_file.ReadRecord(-1, record));
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(CDatenDateiTest, WritesOnlyTheBytesOfTheRecordsClass) {
    Append("Vollständig");
    const std::vector<unsigned char> before = ReadAllBytes(m_path);
    // This class covers the first 9 bytes of the slot, so writing it must leave the other 44
    // alone. Dnr picks the slot.
    CNummerSatz head;
    head.Dnr = 0;
    head.Belegt = 1;
    head.Nummer = 77;
    head.Extern = 78;
    ASSERT_TRUE(m_file.WriteRecord(head));
    const std::vector<unsigned char> after = ReadAllBytes(m_path);
    ASSERT_EQ(after.size(), before.size());
    // Byte 0 is Belegt; the Nummer follows with its lowest byte first.
    EXPECT_EQ(after[1], 77);
    EXPECT_TRUE(std::equal(after.begin() + 9, after.end(), before.begin() + 9)) << "the rest of the slot is untouched";
}

TEST_F(CDatenDateiTest, ASequentialPassDeliversUsedSlotsInOrderWithProgress) {
    WriteSlots(m_path, {{1, 1, 1, "a"}, {0, 2, 2, "b"}, {1, 3, 3, "c"}});
    CNameSatz record;
    std::vector<std::string> names;
    // The flag decides about free slots: false skips them, true delivers them as well.
    while (m_file.ReadNext(record, false))
        names.push_back(record.GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(m_progress.Starts(), 1);
    EXPECT_EQ(m_progress.Maximum(), 3);
    // Progress counts slots and not delivered records, so the free slot 1 is reported too.
    EXPECT_EQ(m_progress.Values(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_progress.Ends(), 1);
    EXPECT_FALSE(m_file.IsOpen());

    names.clear();
    // The finished pass has returned to the start by itself, so a new one can follow without a
    // reset.
    while (m_file.ReadNext(record, true))
        names.push_back(record.GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CDatenDateiTest, APassLeavesARunningProgressIndicatorToItsOwner) {
    WriteSlots(m_path, {{1, 1, 1}, {1, 2, 2}});
    // An indicator that is already running belongs to the caller: the pass neither starts, moves
    // nor ends it.
    StartProgress(100);
    CNameSatz record;
    while (m_file.ReadNext(record, false)) {
    }
    EXPECT_EQ(m_progress.Starts(), 1);
    EXPECT_TRUE(m_progress.Values().empty());
    EXPECT_TRUE(m_progress.IsRunning());
}

TEST_F(CDatenDateiTest, StopIterationEndsThePassAndTheNextStartsAtSlotZero) {
    WriteSlots(m_path, {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}});
    CNameSatz record;
    ASSERT_TRUE(m_file.ReadNext(record, false));
    m_file.StopIteration();
    // The stop shows as one false, which ends a reading loop; the call after that begins a new
    // pass.
    EXPECT_FALSE(m_file.ReadNext(record, false));
    EXPECT_FALSE(m_file.IsOpen());
    ASSERT_TRUE(m_file.ReadNext(record, false));
    EXPECT_EQ(record.Dnr, 0);
}

TEST_F(CDatenDateiTest, PassesOverManyBlocks) {
    // 262,144 / 53 = 4,946 slots a block: three blocks, the last one short.
    std::vector<Slot> slots;
    // Slots 0, 3, 6 and so on are free: 3,334 of 10,000, which leaves 6,666 used. The third block
    // holds the last 10,000 - 9,892 = 108 slots.
    for (int i = 0; i < 10'000; ++i)
        slots.push_back({i % 3 == 0 ? 0 : 1, i + 1, i + 1});
    WriteSlots(m_path, slots);
    CNameSatz record;
    int used = 0;
    int expectedSlot = 1;
    while (m_file.ReadNext(record, false)) {
        ++used;
        ASSERT_EQ(record.Dnr, expectedSlot);
        ASSERT_EQ(record.Nummer, expectedSlot + 1);
        // The used slots run 1, 2, 4, 5, 7: after a slot with remainder 2 the next one is free and
        // is stepped over.
        expectedSlot += expectedSlot % 3 == 2 ? 2 : 1;
    }
    EXPECT_EQ(used, 6'666);
}

TEST_F(CDatenDateiTest, FindsByNummerThroughTheIndexAndFallsBackToAPass) {
    // Number 20 stands twice, and the first slot that holds it wins.
    WriteSlots(m_path, {{1, 10, 1, "zehn"}, {1, 20, 2, "zwanzig"}, {0, 30, 3, "frei"}, {1, 20, 4, "doppelt"}});
    CNameSatz record;
    ASSERT_TRUE(m_file.FindByNummer(20, record)) << "found by a pass before the index knows it";
    EXPECT_EQ(record.GetName(), "zwanzig");
    EXPECT_FALSE(m_file.FindByNummer(30, record)) << "free slots are not found";
    // A null record asks whether the number exists without reading it out.
    EXPECT_FALSE(m_file.Find(99, nullptr));

    // Another opener moves number 20 away; the stale index entry must not be believed.
    NameFile other(m_path);
    CNameSatz moved;
    ASSERT_TRUE(other.ReadRecord(1, moved));
    moved.Nummer = 21;
    ASSERT_TRUE(other.WriteRecord(moved));
    // The entry for 20 points to slot 1, which now holds 21. The search has to notice this and
    // pass over the file, where it meets slot 3.
    ASSERT_TRUE(m_file.FindByNummer(20, record));
    EXPECT_EQ(record.GetName(), "doppelt");
    EXPECT_EQ(record.Dnr, 3);
    ASSERT_TRUE(m_file.FindByNummer(21, record));
    EXPECT_EQ(record.Dnr, 1);
}

TEST_F(CDatenDateiTest, FindInsideARunningPassLeavesThePassAlone) {
    WriteSlots(m_path, {{1, 1, 1, "a"}, {1, 2, 2, "b"}, {1, 3, 3, "c"}});
    CNameSatz record;
    CNameSatz found;
    std::vector<std::string> names;
    while (m_file.ReadNext(record, false)) {
        names.push_back(record.GetName());
        // The search runs to the last slot, yet the next ReadNext must go on behind its own
        // record; sharing one position would lose "b" and "c".
        EXPECT_TRUE(m_file.FindByNummer(3, found));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CDatenDateiTest, ResetForgetsTheFileThatWasReplaced) {
    Append("alt");
    CNameSatz record;
    ASSERT_TRUE(m_file.FindByNummer(1, record));
    m_file.Open(); // an operation left open, as after an interrupted command
    WriteSlots(m_path, {{1, 5, 1, "neu"}});
    // Reset closes the handle and drops the remembered entries, so number 5 is found in the new
    // file.
    m_file.Reset();
    EXPECT_FALSE(m_file.IsOpen());
    ASSERT_TRUE(m_file.FindByNummer(5, record));
    EXPECT_EQ(record.GetName(), "neu");
    // One slot is there, but the highest Nummer is 5, so the next is 6.
    EXPECT_EQ(Append("x").Nummer, 6);
}

TEST(CDatenDateiControlSize, WarnsOnceAndWorksWithTheSizeTheRecordWrites) {
    TempDir directory;
    RecordingMessages messages;
    // The second argument is the slot size the caller expects. It differs from the 53 bytes a
    // record writes, which brings the warning during construction but does not change the size
    // that is used.
    NameFile file(directory.File("groesse.dat"), 304);
    ASSERT_EQ(messages.Utf8Texts().size(), 1u);
    EXPECT_EQ(messages.Utf8Texts()[0], "WARNUNG!!\nControlSize stimmt nicht überein.\nSize=53 ControlSize=304\n"
                                       "Daten können beschädigt werden!!Datei " +
                                           directory.File("groesse.dat"));
    CNameSatz record;
    ASSERT_TRUE(file.AppendRecord(record));
    EXPECT_EQ(std::filesystem::file_size(directory.File("groesse.dat")), 53u);
    EXPECT_EQ(messages.Texts().size(), 1u);
}

} // namespace
} // namespace vitrino::test
