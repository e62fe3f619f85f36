/*
 * Checks a file that several openers share: creation, reads at an offset, range locks, change
 * stamps and the error of a failed open. Every test works on a path in its own temporary
 * directory.
 */
#include "platform/SharedFile.h"
#include "support/TestSupport.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace vitrino {
namespace {

class SharedFileTest : public ::testing::Test {
protected:
    // Must stay declared before m_path, whose initializer calls it.
    test::TempDir m_directory;
    std::string m_path = m_directory.File("slots.dat");
};

TEST_F(SharedFileTest, CreatesWithoutTruncatingAndReadsShortAtTheEnd) {
    test::WriteAllBytes(m_path, {1, 2, 3});
    SharedFile file;
    ASSERT_EQ(file.OpenOrCreate(m_path).Error(), 0);
    char bytes[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    std::size_t got = 0;
    // Eight bytes are asked for at offset 1 of a three-byte file. The short read is a success, and
    // got reports the two bytes 2 and 3.
    ASSERT_EQ(file.ReadAt(1, bytes, sizeof bytes, got).Error(), 0);
    EXPECT_EQ(got, 2u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[2], 9) << "bytes beyond the end are left alone";
}

// Both objects live in one process, so a lock has to belong to the open file; classic fcntl locks
// belong to the process and would not conflict here.
TEST_F(SharedFileTest, RangeLocksConflictBetweenTwoOpensButNotBetweenRanges) {
    SharedFile first;
    SharedFile second;
    ASSERT_EQ(first.OpenOrCreate(m_path).Error(), 0);
    ASSERT_EQ(second.OpenOrCreate(m_path).Error(), 0);
    ASSERT_EQ(first.TryLock(0, 304).Error(), 0);
    EXPECT_NE(second.TryLock(100, 10).Error(), 0);
    EXPECT_EQ(second.TryLock(304, 304).Error(), 0) << "the next slot is free";
    ASSERT_EQ(first.Unlock(0, 304).Error(), 0);
    EXPECT_EQ(second.TryLock(100, 10).Error(), 0);
}

// The second write keeps the size at one byte, so a stamp made of the size alone would fail.
TEST_F(SharedFileTest, StampChangesWithEveryWrite) {
    SharedFile file;
    ASSERT_EQ(file.OpenOrCreate(m_path).Error(), 0);
    FileStamp before;
    ASSERT_EQ(file.Stamp(before).Error(), 0);
    ASSERT_EQ(file.WriteAt(0, "x", 1).Error(), 0);
    FileStamp afterFirst;
    ASSERT_EQ(file.Stamp(afterFirst).Error(), 0);
    EXPECT_NE(before, afterFirst);
    ASSERT_EQ(file.WriteAt(0, "y", 1).Error(), 0); // same size
    FileStamp afterSecond;
    ASSERT_EQ(file.Stamp(afterSecond).Error(), 0);
    EXPECT_NE(afterFirst, afterSecond);
}

TEST_F(SharedFileTest, ReportsTheErrnoOfAFailedOpen) {
    SharedFile file;
    EXPECT_EQ(file.OpenOrCreate(m_directory.File("missing/slots.dat")).Error(), ENOENT);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(SharedFile::SizeOf(m_directory.File("missing/slots.dat")), -1);
}

} // namespace
} // namespace vitrino
