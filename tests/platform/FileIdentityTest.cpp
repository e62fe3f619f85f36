// A file's identity tells every later change of its contents, and is only given once a change within
// the same tick of a coarse file time could no longer hide behind it.
#include "platform/FileIdentity.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vitrino::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

// The moment both times of the file lie behind it by the given span.
system_clock::time_point After(const std::string& path, std::chrono::nanoseconds span) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    // The later of the two times counts, in nanoseconds: putting back the write time leaves the
    // change time recent.
    const auto latest = std::max(info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec,
                                 info.st_ctim.tv_sec * 1'000'000'000LL + info.st_ctim.tv_nsec);
    return system_clock::time_point(
        std::chrono::duration_cast<system_clock::duration>(std::chrono::nanoseconds(latest) + span));
}

// Writes in place, as another program might: same inode, same size, and the old write time put back.
void OverwriteKeepingTheWriteTime(const std::string& path, const std::vector<unsigned char>& bytes) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    WriteAllBytes(path, bytes);
    // utimensat sets the access and write times only. The change time cannot be set this way; the
    // call itself moves it to the present, which is the trace the test relies on.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The present is passed in as an argument, so the test can place it to the nanosecond without
// waiting. Exactly two seconds is still refused, one nanosecond more is accepted.
TEST(FileIdentity, IsGivenOnlyOnceTheFilesTimesAreTwoSecondsOld) {
    TempDir directory;
    const std::string path = directory.File("bild.jpg");
    WriteAllBytes(path, {1, 2, 3});
    EXPECT_FALSE(SettledFileIdentity(path, After(path, 0s)));
    EXPECT_FALSE(SettledFileIdentity(path, After(path, 1s)));
    EXPECT_FALSE(SettledFileIdentity(path, After(path, 2s))) << "still within FAT's tick";
    const std::optional<FileIdentity> settled = SettledFileIdentity(path, After(path, 2s + 1ns));
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->size, 3);
}

TEST(FileIdentity, ChangesWithEveryChangeOfTheContents) {
    TempDir directory;
    const std::string path = directory.File("bild.jpg");
    WriteAllBytes(path, {1, 2, 3});
    // Works out the moment anew at each call, because every change moves the file's times; 3 s is
    // safely past the limit of two.
    const auto identity = [&] { return SettledFileIdentity(path, After(path, 3s)); };
    const std::optional<FileIdentity> first = identity();
    ASSERT_TRUE(first);

    // Again three bytes, so size, inode and write time all agree with the first identity and only
    // the change time can tell them apart.
    OverwriteKeepingTheWriteTime(path, {4, 5, 6});
    const std::optional<FileIdentity> inPlace = identity();
    ASSERT_TRUE(inPlace);
    EXPECT_EQ(inPlace->inode, first->inode);
    EXPECT_EQ(inPlace->modifiedNs, first->modifiedNs);
    EXPECT_NE(*inPlace, *first) << "the inode's change time moved";

    // The new file exists beside the old one before the rename, so the two cannot have the same
    // inode number.
    const std::string other = directory.File("neu.jpg");
    WriteAllBytes(other, {4, 5, 6});
    std::filesystem::rename(other, path);
    const std::optional<FileIdentity> replaced = identity();
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced->inode, inPlace->inode);
}

TEST(FileIdentity, IsNoneWhereNoRegularFileIs) {
    TempDir directory;
    const std::string fifo = directory.File("fifo.jpg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = directory.File("link.jpg");
    std::filesystem::create_symlink("fehlt.jpg", link);
    // A pipe, a link to nothing, a directory and a missing name. With the present set an hour
    // ahead, none can be refused merely for being too recent.
    for (const std::string& path : {fifo, link, directory.Path().string(), directory.File("fehlt.jpg")})
        EXPECT_FALSE(SettledFileIdentity(path, system_clock::now() + 1h)) << path;

    const std::string bild = directory.File("bild.jpg");
    WriteAllBytes(bild, {1});
    // The relative target is resolved from the link's own directory, not from the working
    // directory.
    std::filesystem::create_symlink("bild.jpg", directory.File("zeiger.jpg"));
    EXPECT_EQ(SettledFileIdentity(directory.File("zeiger.jpg"), After(bild, 3s)),
              SettledFileIdentity(bild, After(bild, 3s)))
        << "a link is followed to its file";
}

} // namespace
} // namespace vitrino::test
