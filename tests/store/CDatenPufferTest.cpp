/*
 * Checks the byte layout that a buffer writes in Store mode and what a second buffer reads back
 * from those bytes. One exchange call per field serves both directions, so loading has to repeat
 * the calls in the order of storing. Values are compared once as raw bytes and once after the
 * round trip, which shows where narrowing loses information.
 */
#include "store/CDatenPuffer.h"
#include "store/CDatum.h"
#include "store/CNameSatz.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> Bytes(const CDatenPuffer& buffer) {
    return {buffer.GetData(), buffer.GetData() + buffer.GetPosition()};
}

// 40000 is 0x9C40, stored as 40 9C; read back as a signed 16-bit value it becomes 40000 - 65536 =
// -25536. Likewise 200 is 0xC8 and returns as 200 - 256 = -56.
TEST(CDatenPuffer, StoresLittleEndianAndLoadsSignExtended) {
    CDatenPuffer stored(16, CDatenPuffer::Store);
    std::int32_t big = 0x12345678;
    std::int32_t wide = 40'000; // does not fit 16 bits
    std::int32_t small = 200;   // does not fit a signed byte
    stored.Int32(big);
    stored.Int16(wide);
    stored.Int8(small);
    EXPECT_EQ(Bytes(stored), (std::vector<int>{0x78, 0x56, 0x34, 0x12, 0x40, 0x9C, 0xC8}));

    CDatenPuffer loaded(stored.GetData(), stored.GetPosition());
    std::int32_t values[3] = {};
    loaded.Int32(values[0]);
    loaded.Int16(values[1]);
    loaded.Int8(values[2]);
    EXPECT_EQ(values[0], 0x12345678);
    EXPECT_EQ(values[1], -25'536);
    EXPECT_EQ(values[2], -56);
}

TEST(CDatenPuffer, SkipsWhatNoLongerFitsAndLeavesTheValue) {
    CNameSatz record;
    record.Belegt = 1;
    record.Nummer = 7;
    record.Extern = 8;
    record.SetName("Hippos");
    // Belegt, Nummer and Extern take 1 + 4 + 4 = 9 bytes. The one byte left is too short for any
    // later field, so the position stays at 9.
    CDatenPuffer stored(10, CDatenPuffer::Store);
    record.Exchange(stored);
    EXPECT_EQ(stored.GetPosition(), 9) << "Name, Typ and Symbol are skipped";

    CNameSatz target;
    target.SetName("kept");
    target.Typ = 3;
    CDatenPuffer loaded(stored.GetData(), 10);
    target.Exchange(loaded);
    EXPECT_EQ(target.Nummer, 7);
    EXPECT_EQ(target.GetName(), "kept");
    EXPECT_EQ(target.Typ, 3);
}

TEST(CDatenPuffer, PacksFlagsEightToAByte) {
    CDatenPuffer stored(4, CDatenPuffer::Store);
    // The first flag goes to the lowest bit: flags 0, 2 and 7 give 1 + 4 + 128 = 0x85, and flag 9
    // is bit 1 of the second byte.
    std::int32_t flags[10] = {1, 0, 5, 0, 0, 0, 0, 1, 0, 1};
    stored.Flags(flags, 10);
    std::int32_t single = 7;
    stored.FlagByte(single);
    EXPECT_EQ(Bytes(stored), (std::vector<int>{0x85, 0x02, 0x01}));

    CDatenPuffer loaded(stored.GetData(), 3);
    std::int32_t back[10] = {};
    loaded.Flags(back, 10);
    std::int32_t flag = 0;
    loaded.FlagByte(flag);
    EXPECT_EQ(back[2], 1) << "any non-zero flag loads as 1";
    EXPECT_EQ(back[9], 1);
    EXPECT_EQ(flag, 1);
}

TEST(CDatenPuffer, ExchangesDatesPackedAndDoublesBitExact) {
    CDatum date;
    ASSERT_TRUE(date.Set(7, 5, 2003));
    double value = -1.25;
    CDatenPuffer stored(12, CDatenPuffer::Store);
    stored.Date(date);
    stored.Double(value);
    EXPECT_EQ(Bytes(stored), (std::vector<int>{0x07, 0x05, 0xD3, 0x07, 0, 0, 0, 0, 0, 0, 0xF4, 0xBF}));

    CDatum back;
    double number = 0;
    CDatenPuffer loaded(stored.GetData(), 12);
    loaded.Date(back);
    loaded.Double(number);
    EXPECT_EQ(back, date);
    EXPECT_EQ(number, -1.25);
}

} // namespace
