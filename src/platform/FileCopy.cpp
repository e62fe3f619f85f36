/*
 * Reads, copies, flushes and examines files through Sys(). A read opens the file first and checks
 * type and size on the descriptor, so the file checked is the file read. A copy holds the whole
 * contents in memory between that read and the replacement of the target. The checks by path
 * describe only the moment of the call.
 */
#include "FileCopy.h"

#include "SystemCalls.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>

namespace vitrino {
namespace {

OsResult ReadOpened(int fd, std::string& contents, std::int64_t maxBytes) {
    struct stat info {};
    if (Sys().fstat(fd, &info) != 0)
        return OsResult::LastError();
    if (!S_ISREG(info.st_mode))
        return OsResult(EINVAL);
    if (info.st_size > maxBytes)
        return OsResult(EFBIG);
    try {
        // The size is fixed here: bytes appended to the file later are not read.
        contents.resize(static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        return OsResult(ENOMEM);
    }
    std::size_t got = 0;
    while (got < contents.size()) {
        const ssize_t read =
            Sys().pread(fd, contents.data() + got, contents.size() - got, static_cast<off_t>(got));
        if (read < 0) {
            // A signal that interrupted the call is no failure; the same offset is tried again.
            if (errno == EINTR)
                continue;
            return OsResult::LastError();
        }
        if (read == 0)
            break; // cut short meanwhile: what is there
        got += static_cast<std::size_t>(read);
    }
    // Drops the unfilled rest: a file of 100 bytes cut to 60 during the read gives 60, not 40 zero
    // bytes more.
    contents.resize(got);
    return {};
}

} // namespace

OsResult ReadFileContents(const std::string& path, std::string& contents, std::int64_t maxBytes) {
    contents.clear();
    // Non-blocking, so that a FIFO put in place meanwhile cannot hold the open up.
    const int fd = Sys().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0)
        return OsResult::LastError();
    const OsResult result = ReadOpened(fd, contents, maxBytes);
    Sys().close(fd);
    // A failure midway leaves the string sized and partly filled, which a caller must not mistake
    // for contents.
    if (!result.Ok())
        contents.clear();
    return result;
}

OsResult CopyWholeFile(const std::string& from, const std::string& to, Durability durability) {
    std::string contents;
    if (const OsResult read = ReadFileContents(from, contents); !read.Ok())
        return read;
    return ReplaceFileContents(to, contents, durability);
}

OsResult SyncFileSystem(const std::string& path) {
    const int fd = Sys().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
    if (fd < 0)
        return OsResult::LastError();
    // The errno is captured before the close, which could overwrite it.
    const OsResult result = Sys().syncfs(fd) == 0 ? OsResult() : OsResult::LastError();
    Sys().close(fd);
    return result;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return Sys().stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsRegularOrMissing(const std::string& path) {
    struct stat info {};
    // Every failure of stat counts as missing, not just ENOENT, so true does not promise that a
    // file can be created there.
    return Sys().stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

bool IsOpenFileAt(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    // An inode number is unique only within its device, so both must match.
    return Sys().fstat(fd, &held) == 0 && Sys().stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool LastWritten(const std::string& path, CalendarDay& day, ClockTime& time) {
    struct stat info {};
    struct tm local {};
    if (Sys().stat(path.c_str(), &info) != 0 || !localtime_r(&info.st_mtim.tv_sec, &local))
        return false;
    day = {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
    // The seconds are left at 0, so 14:30:59 is given as 14:30:00.
    time = {local.tm_hour, local.tm_min};
    return true;
}

} // namespace vitrino
