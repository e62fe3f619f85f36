// Damaged record files: every one is read to the end without a crash, repaired where a used record
// can be repaired, and nothing but the slot just read is ever written.
#include "StoreFixtures.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace vitrino::test {
namespace {

std::vector<unsigned char> Concat(std::initializer_list<std::vector<unsigned char>> parts) {
    std::vector<unsigned char> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The fixed seed gives the same bytes on each run, because the standard prescribes the sequence of
// mt19937. A failure can therefore be repeated.
std::vector<unsigned char> RandomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::vector<unsigned char> bytes(count);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random());
    return bytes;
}

// Takes its own copy, so the caller's bytes stay whole while the copy is cut in the middle of a
// slot.
std::vector<unsigned char> Prefix(std::vector<unsigned char> bytes, std::size_t count) {
    bytes.resize(count);
    return bytes;
}

std::vector<unsigned char> WithByte(std::vector<unsigned char> bytes, std::size_t at, unsigned char value) {
    bytes[at] = value;
    return bytes;
}

// The name field covers bytes 9 to 48 of a slot. Filling all 40 leaves no room for the terminating
// zero, so a reader that trusts the zero would run into Typ and Symbol.
std::vector<unsigned char> NameWithoutZero(const Slot& slot) {
    std::vector<unsigned char> bytes = SlotBytes(slot);
    std::memset(&bytes[9], 'N', 40);
    return bytes;
}

struct DamageCase {
    const char* what;
    std::vector<unsigned char> file;
    int usedDelivered;                                         // by a pass without free slots
    std::vector<std::pair<std::size_t, unsigned char>> after; // bytes expected after the pass
};

// The order of the members matters: m_path is built from m_directory, and members are initialised
// in the order of their declaration.
class DamagedFile : public ::testing::TestWithParam<DamageCase> {
protected:
    TempDir m_directory;
    std::string m_path = m_directory.File("kaputt.dat");
    RecordingMessages m_messages;
};

TEST_P(DamagedFile, APassSurvivesRepairsAndWritesNothingElse) {
    const DamageCase& c = GetParam();
    WriteAllBytes(m_path, c.file);
    NameFile file(m_path);
    CNameSatz record;
    int delivered = 0;
    while (file.ReadNext(record, false)) {
        // A used record with Nummer -1 is delivered although IsValid refuses it, so the check has
        // to allow for it.
        EXPECT_TRUE(record.IsValid() || record.Nummer == -1) << c.what << " slot " << record.Dnr;
        ++delivered;
    }
    EXPECT_EQ(delivered, c.usedDelivered) << c.what;

    // Starts from the damaged input and applies just the listed repairs. Any other changed byte,
    // and any change of length, makes the comparison fail.
    std::vector<unsigned char> expected = c.file;
    for (const auto& [at, value] : c.after)
        expected[at] = value;
    EXPECT_EQ(ReadAllBytes(m_path), expected) << c.what;
    EXPECT_TRUE(m_messages.Texts().empty()) << c.what;

    // A pass with free slots reads every slot and finds nothing more to change.
    int slots = 0;
    // The first pass ran to its end, so the same object starts again at slot 0.
    while (file.ReadNext(record, true))
        ++slots;
    EXPECT_EQ(slots, file.GetRecordCount()) << c.what;
    EXPECT_EQ(ReadAllBytes(m_path), expected) << c.what;
}

const Slot kGood{1, 1, 1, "gut"};
const Slot kOther{1, 2, 2, "auch gut"};

// Positions in the last list count from the start of the file: 53 + 48 is the last name byte of
// the second slot. Symbol sits in bytes 51 and 52, where E8 03 reads as 1000 and is replaced by FF
// FF, which is -1. In the file with 60 bytes a record, the slot read at 53 begins with the padding
// and counts as free, and the one at 106 begins inside the second record's name, so one record is
// delivered.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        DamageCase{"zero-length file", {}, 0, {}},
        DamageCase{"truncated last slot",
                   Concat({SlotBytes(kGood), Prefix(SlotBytes(kOther), 30)}),
                   2,
                   {}},
        DamageCase{"Belegt 5 is passed over and left alone",
                   Concat({SlotBytes(kGood), WithByte(SlotBytes(kOther), 0, 5)}), 1, {}},
        DamageCase{"a name without its zero gets one", Concat({SlotBytes(kGood), NameWithoutZero(kOther)}), 2,
                   {{53 + 48, 0}}},
        DamageCase{"Symbol out of range becomes -1",
                   Concat({WithByte(WithByte(SlotBytes(kGood), 51, 0xE8), 52, 0x03), SlotBytes(kOther)}),
                   2,
                   {{51, 0xFF}, {52, 0xFF}}},
        DamageCase{"a free slot with garbage stays as it is", Concat({NameWithoutZero({0, -9, -9}), SlotBytes(kGood)}),
                   1, {}},
        DamageCase{"a file of another record size (60 bytes a record)",
                   Concat({SlotBytes(kGood), std::vector<unsigned char>(7, 0), SlotBytes(kOther),
                           std::vector<unsigned char>(7, 0)}),
                   1, {}}));

TEST(DamagedFileRandom, RandomBytesAreReadRepairedAndKeepTheirLength) {
    TempDir directory;
    RecordingMessages messages;
    const std::string path = directory.File("zufall.dat");
    // 500 full slots and a short one of 17 bytes, which counts as a slot of its own and gives the
    // 501 below.
    std::vector<unsigned char> garbage = RandomBytes(53 * 500 + 17);
    garbage[53 * 500] = 0; // a used short last slot would be completed to 53 bytes when repaired
    WriteAllBytes(path, garbage);
    NameFile file(path);
    CNameSatz record;
    int slots = 0;
    while (file.ReadNext(record, true))
        ++slots;
    EXPECT_EQ(slots, 501);
    const std::vector<unsigned char> after = ReadAllBytes(path);
    ASSERT_EQ(after.size(), garbage.size()) << "nothing is appended or cut";
    for (int slot = 0; slot < 501; ++slot) {
        const std::size_t begin = std::size_t(slot) * 53;
        // The last slot starts at 26500 and would end at 26553, but the file ends at 26517.
        const std::size_t end = std::min(begin + 53, garbage.size());
        // Belegt is the first byte of a slot and 1 marks a used record. Slots with another value
        // may hold any garbage and must not be repaired.
        if (garbage[begin] != 1) {
            EXPECT_TRUE(std::equal(garbage.begin() + begin, garbage.begin() + end, after.begin() + begin))
                << "slot " << slot << " is not a used record and must stay untouched";
        }
    }
    // Every used slot now reads valid without another write.
    while (file.ReadNext(record, false))
        EXPECT_TRUE(record.IsValid() || record.Nummer == -1);
    EXPECT_EQ(ReadAllBytes(path), after);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(DamagedFileReadRecord, RepairsTheSlotItReadsAndWritesItBack) {
    TempDir directory;
    const std::string path = directory.File("kaputt.dat");
    const std::vector<unsigned char> original =
        Concat({SlotBytes(kGood), WithByte(SlotBytes(kOther), 0, 5), NameWithoutZero({1, 3, 3})});
    WriteAllBytes(path, original);
    NameFile file(path);
    CNameSatz record;
    // Reading one slot by number turns Belegt 5 into 1 and delivers the record, while a pass with
    // ReadNext skips such a slot and leaves its byte alone.
    ASSERT_TRUE(file.ReadRecord(1, record));
    EXPECT_EQ(record.Belegt, 1);
    ASSERT_TRUE(file.ReadRecord(2, record));
    // Byte 48 becomes the zero, so 39 of the 40 letters remain.
    EXPECT_EQ(record.GetName(), std::string(39, 'N'));

    std::vector<unsigned char> expected = original;
    expected[53] = 1;
    expected[106 + 48] = 0;
    EXPECT_EQ(ReadAllBytes(path), expected);
}

// The repair has no replacement for a Nummer of -1. A successful read therefore does not guarantee
// IsValid, and callers have to expect this one exception.
TEST(DamagedFileReadRecord, ANummerOfMinusOneIsRewrittenUnchangedEachTime) {
    TempDir directory;
    const std::string path = directory.File("minus.dat");
    WriteSlots(path, {{1, -1, 1, "minus"}});
    const std::vector<unsigned char> before = ReadAllBytes(path);
    NameFile file(path);
    CNameSatz record;
    ASSERT_TRUE(file.ReadRecord(0, record));
    EXPECT_EQ(record.Nummer, -1);
    EXPECT_FALSE(record.IsValid());
    EXPECT_EQ(ReadAllBytes(path), before);
}

} // namespace
} // namespace vitrino::test
