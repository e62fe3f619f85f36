// Whole-file writes land in regular files only, through links, and leave nothing behind that the
// next start does not remove.
#include "platform/AtomicFile.h"
#include "platform/FileCopy.h"
#include "platform/IniFile.h"
#include "platform/SystemCalls.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

// A character device the test may touch: a node of its own beside the other files when the test
// runs as root (who could replace the system's), else the system's null device, which nobody else
// can replace or remove.
std::string CharacterDevice(const TempDir& directory) {
    if (::geteuid() != 0)
        return "/dev/null";
    const std::string node = directory.File("geraet");
    EXPECT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    return node;
}

// What a path is, as lstat sees it and, for a link, where it leads.
std::string KindOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "missing";
    if (S_ISLNK(info.st_mode))
        return "link to " + fs::read_symlink(path).string();
    if (S_ISFIFO(info.st_mode))
        return "fifo";
    if (S_ISCHR(info.st_mode))
        return "device " + std::to_string(::major(info.st_rdev)) + "," +
               std::to_string(::minor(info.st_rdev));
    if (S_ISDIR(info.st_mode))
        return "directory";
    return "file";
}

struct Target {
    const char* what;
    // Makes the target in directory and gives its path.
    std::string (*make)(const TempDir& directory);
};

void PrintTo(const Target& target, std::ostream* os) {
    *os << target.what;
}

std::string Fifo(const TempDir& directory) {
    const std::string path = directory.File("pipe");
    EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
    return path;
}

std::string LinkTo(const TempDir& directory, const std::string& target) {
    const std::string link = directory.File("verweis");
    fs::create_symlink(target, link);
    return link;
}

const Target kRefusedTargets[] = {
    {"a fifo", Fifo},
    {"a character device", CharacterDevice},
    {"a directory",
     [](const TempDir& directory) {
         fs::create_directory(directory.Path() / "ordner");
         return directory.File("ordner");
     }},
    {"a link to a fifo", [](const TempDir& directory) { return LinkTo(directory, Fifo(directory)); }},
    {"a link to a device",
     [](const TempDir& directory) { return LinkTo(directory, CharacterDevice(directory)); }},
};

class RefusedTarget : public ::testing::TestWithParam<Target> {
protected:
    TempDir m_directory;
};

// Every entry of the directory with its kind, and the kind of the node path finally leads to.
std::vector<std::string> Snapshot(const TempDir& directory, const std::string& path) {
    std::vector<std::string> kinds{"target: " + KindOf(fs::canonical(path).string())};
    for (const auto& entry : fs::directory_iterator(directory.Path()))
        kinds.push_back(entry.path().filename().string() + ": " + KindOf(entry.path().string()));
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// Refused at once (a pipe without a reader would block an open for ever), the node left as it was,
// nothing left beside it.
TEST_P(RefusedTarget, IsNeitherReplacedNorOpened) {
    const std::string path = GetParam().make(m_directory);
    const std::vector<std::string> before = Snapshot(m_directory, path);

    EXPECT_EQ(ReplaceFileContents(path, "Liste").Error(), EINVAL);
    EXPECT_EQ(ReplaceWritableFileContents(path, "Liste").Error(), EINVAL);
    EXPECT_NE(IniFile(path).Write("s", "k", "v").Error(), 0);
    EXPECT_EQ(IniFile(path).Read("s", "k"), std::nullopt);
    EXPECT_FALSE(IsRegularOrMissing(path));

    EXPECT_EQ(Snapshot(m_directory, path), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTarget, ::testing::ValuesIn(kRefusedTargets), [](const auto& info) {
    std::string name = info.param.what;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

// A link is a link afterwards, and the file it leads to holds the new contents: a restore, a
// setting or a list written to a linked file reaches the file the collector keeps elsewhere.
TEST(AtomicFile, WritesThroughLinksIntoTheLinkedFile) {
    TempDir directory;
    fs::create_directory(directory.Path() / "woanders");
    const std::string file = directory.File("woanders/vitrino.dat");
    WriteAllText(file, "alt");
    ::chmod(file.c_str(), 0640);
    fs::create_symlink("woanders/vitrino.dat", directory.Path() / "zwischen");
    fs::create_symlink(directory.File("zwischen"), directory.Path() / "verweis");
    const std::string link = directory.File("verweis");

    EXPECT_EQ(ReplaceFileContents(link, "neu").Error(), 0);
    EXPECT_EQ(KindOf(link), "link to " + directory.File("zwischen"));
    EXPECT_EQ(ReadAllText(file), "neu");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_EQ(ReplaceWritableFileContents(link, "Liste").Error(), 0);
    EXPECT_EQ(ReadAllText(file), "Liste");
    EXPECT_EQ(IniFile(link).Write("vitrino3", "Backup", "/mnt").Error(), 0);
    EXPECT_EQ(IniFile(link).Read("vitrino3", "Backup"), "/mnt");
    EXPECT_EQ(KindOf(link), "link to " + directory.File("zwischen"));
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path() / "woanders"), {}), 1);

    // A link that leads nowhere yet: the file is made where it points.
    fs::create_symlink("neu.ini", directory.Path() / "offen");
    EXPECT_EQ(ReplaceFileContents(directory.File("offen"), "x").Error(), 0);
    EXPECT_EQ(KindOf(directory.File("offen")), "link to neu.ini");
    EXPECT_EQ(ReadAllText(directory.File("neu.ini")), "x");

    fs::create_symlink("schleife", directory.Path() / "schleife");
    EXPECT_EQ(ReplaceFileContents(directory.File("schleife"), "x").Error(), ELOOP);
}

// A large file is set on its way to the disk piece by piece as it is written, so that the flush at
// the end has little left to wait for; a piece that cannot start early costs nothing but time.
TEST(AtomicFile, ALargeFileStartsItsWritebackPieceByPiece) {
    TempDir directory;
    const std::string file = directory.File("liste.html");
    std::string contents(9 << 20, 'x'); // two pieces of 4 MiB and a rest
    contents.back() = 'y';
    {
        const ScopedSystemCallFault counted;
        ASSERT_EQ(ReplaceFileContents(file, contents).Error(), 0);
        EXPECT_EQ(counted.Count(SystemCall::Sync), 2 + 2)
            << "two head starts, the file's and its folder's flush";
    }
    EXPECT_EQ(ReadAllText(file), contents);
    {
        const ScopedSystemCallFault deferred;
        ASSERT_EQ(ReplaceFileContents(file, "klein", Durability::Deferred).Error(), 0);
        ASSERT_EQ(ReplaceFileContents(file, contents, Durability::Deferred).Error(), 0);
        EXPECT_EQ(deferred.Count(SystemCall::Sync), 0) << "a deferred write leaves the disk alone";
    }
    for (const int nth : {1, 2}) {
        const ScopedSystemCallFault failedHeadStart(SystemCall::Sync, nth, EIO);
        contents.front() = static_cast<char>('0' + nth);
        ASSERT_EQ(ReplaceFileContents(file, contents).Error(), 0) << nth;
        EXPECT_TRUE(failedHeadStart.Fired());
        EXPECT_EQ(ReadAllText(file), contents) << nth;
    }
    const ScopedSystemCallFault failedFlush(SystemCall::Sync, 1, EIO);
    EXPECT_EQ(ReplaceFileContents(file, "neu").Error(), EIO)
        << "a small file has no head start: its flush is the first";
    EXPECT_EQ(ReadAllText(file), contents);
}

// Two programs that write settings at the same moment both keep all their keys.
TEST(AtomicFile, SettingsWrittenByTwoProcessesAtOnceKeepEveryKey) {
    TempDir directory;
    const std::string path = directory.File("vitrino.ini");
    constexpr int kKeys = 150;
    std::vector<pid_t> children;
    for (const char* writer : {"a", "b"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failed = 0;
            for (int key = 0; key < kKeys; ++key)
                failed += IniFile(path).Write("vitrino3", writer + std::to_string(key), "1").Ok() ? 0 : 1;
            ::_exit(failed == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    int missing = 0;
    for (const char* writer : {"a", "b"})
        for (int key = 0; key < kKeys; ++key)
            missing += !IniFile(path).Read("vitrino3", writer + std::to_string(key)).has_value();
    EXPECT_EQ(missing, 0);
}

// A write that stops at its first write call until it is let go: a stalled disk.
int g_writeStarted = -1;
int g_writeReleased = -1;

ssize_t StallingWrite(int fd, const void* data, std::size_t count) {
    char signal = 1;
    if (::write(g_writeStarted, &signal, 1) != 1 || ::read(g_writeReleased, &signal, 1) != 1)
        return -1;
    return RealSystemCalls().write(fd, data, count);
}

std::vector<std::string> Names(const TempDir& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The temporary file of a write that never ended is removed at the next start; a write in progress,
// in another process, keeps its own, and nothing that merely looks alike is touched.
TEST(AtomicFile, OnlyAbandonedTemporaryFilesAreRemoved) {
    TempDir directory;
    for (const char* name : {"vitrino.dat.~vitrino-a1B2c3", "bild.jpg.~vitrino-zzzzzz"})
        WriteAllText(directory.File(name), "halb geschrieben");
    std::vector<std::string> kept = {"vitrino.dat",        "vitrino.dat.a1B2c3", "~vitrino-a1B2c3",
                                     "bild.~vitrino-.jpg", ".~vitrino-abcdef",   "x.~vitrino-abc"};
    for (const std::string& name : kept)
        WriteAllText(directory.File(name), "eigene Datei");

    int started[2];
    int released[2];
    ASSERT_EQ(::pipe(started), 0);
    ASSERT_EQ(::pipe(released), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        g_writeStarted = started[1];
        g_writeReleased = released[0];
        SystemCalls calls = RealSystemCalls();
        calls.write = StallingWrite;
        const ScopedSystemCalls stalling(calls);
        ::_exit(ReplaceFileContents(directory.File("gross.dat"), "ganz").Ok() ? 0 : 1);
    }
    char signal = 0;
    ASSERT_EQ(::read(started[0], &signal, 1), 1);
    std::vector<std::string> inProgress;
    for (const std::string& name : Names(directory))
        if (name.starts_with("gross.dat.~vitrino-"))
            inProgress.push_back(name);
    ASSERT_EQ(inProgress.size(), 1u);

    RemoveAbandonedTemporaryFiles(directory.Path().string());

    kept.push_back(inProgress[0]);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(directory), kept);

    ASSERT_EQ(::write(released[1], &signal, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadAllText(directory.File("gross.dat")), "ganz");
    for (const int fd : {started[0], started[1], released[0], released[1]})
        ::close(fd);
}

} // namespace
} // namespace vitrino::test
