/*
 * Wraps one descriptor for positioned reads, writes and byte-range locks, with every system call
 * but the helpers' going through Sys(). OpenOrCreate settles whether the file is writable and
 * keeps the errno of a refusal; the writing methods and TryLock then go by it. Reads and writes
 * carry their own position, so no file offset is shared between calls. The other methods need a
 * successful open first.
 */
#include "SharedFile.h"

#include "FileCopy.h"
#include "SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace vitrino {
namespace {

// Open-file-description locks belong to the open file, not to the process, so two opens of one
// file conflict as they do between processes; plain POSIX locks are the fallback where they are absent.
#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
#else
constexpr int kSetLock = F_SETLK;
#endif

// The command does not wait: a conflicting lock makes it fail at once. Open-file-description locks
// demand an l_pid of 0. A count of 0 would mean everything from position to the end of the file,
// however far it grows.
OsResult SetLock(int fd, short type, std::int64_t position, std::int64_t count) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = position;
    lock.l_len = count;
    lock.l_pid = 0;
    return Sys().setLock(fd, kSetLock, &lock) == 0 ? OsResult() : OsResult::LastError();
}

// Only a regular file holds slots; anything else is refused before it is opened (IsRegularOrMissing),
// and again after, in case the path was swapped in between.
OsResult CheckRegular(int fd) {
    struct stat info {};
    if (Sys().fstat(fd, &info) != 0)
        return OsResult::LastError();
    return S_ISREG(info.st_mode) ? OsResult() : OsResult(EINVAL);
}

bool RefusesWriting(int error) { return error == EACCES || error == EROFS || error == EPERM; }

// One integer makes times comparable with ==: 2 s and 5 ns become 2'000'000'005.
std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

SharedFile::~SharedFile() { Close(); }

OsResult SharedFile::OpenOrCreate(const std::string& path) {
    Close();
    if (!IsRegularOrMissing(path))
        return OsResult(EINVAL);
    // Non-blocking, so that a FIFO put in place meanwhile cannot hold the open up.
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = Sys().open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    int writeRefusal = 0;
    if (fd < 0) {
        writeRefusal = errno;
        // Only a refusal to write earns a second open, for reading. If that fails too, the caller
        // gets the errno of the first open, not of the second.
        if (!RefusesWriting(writeRefusal) || (fd = Sys().open(path.c_str(), O_RDONLY | kFlags, 0)) < 0)
            return OsResult(writeRefusal);
    }
    // The result already holds its errno, so the close below cannot disturb it. The members are
    // set only after this check, so a failed open leaves the object closed.
    if (const OsResult checked = CheckRegular(fd); !checked.Ok()) {
        Sys().close(fd);
        return checked;
    }
    m_fd = fd;
    m_writeRefusal = writeRefusal;
    return {};
}

void SharedFile::Close() {
    if (m_fd >= 0) {
        Sys().close(m_fd);
        m_fd = -1;
        m_writeRefusal = 0;
    }
}

OsResult SharedFile::Length(std::int64_t& length) const {
    struct stat info {};
    if (Sys().fstat(m_fd, &info) != 0)
        return OsResult::LastError();
    length = info.st_size;
    return {};
}

OsResult SharedFile::Stamp(FileStamp& stamp) const {
    struct stat info {};
    if (Sys().fstat(m_fd, &info) != 0)
        return OsResult::LastError();
    // The change time is included because a program can set the modification time back, but not
    // the change time.
    stamp = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), info.st_size,
             Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
    return {};
}

OsResult SharedFile::CheckStillAt(const std::string& path) const {
    struct stat held {};
    if (Sys().fstat(m_fd, &held) != 0)
        return OsResult::LastError();
    struct stat atPath {};
    // A missing path means the file was removed or renamed, which callers see as ESTALE, just like
    // a replacement.
    if (Sys().stat(path.c_str(), &atPath) != 0)
        return OsResult(errno == ENOENT ? ESTALE : errno);
    // Inode numbers are unique only within one file system, so the device has to match too.
    return held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino ? OsResult() : OsResult(ESTALE);
}

OsResult SharedFile::ReadAt(std::int64_t position, void* buffer, std::size_t count, std::size_t& got) const {
    got = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (got < count) {
        const ssize_t n =
            Sys().pread(m_fd, bytes + got, count - got, position + static_cast<std::int64_t>(got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return OsResult::LastError();
        }
        // The end of the file is a success with got below count: 100 bytes asked for at position
        // 60 of a 100-byte file give got = 40.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return {};
}

OsResult SharedFile::WriteAt(std::int64_t position, const void* data, std::size_t count) {
    if (m_writeRefusal != 0)
        return OsResult(m_writeRefusal);
    const auto* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < count) {
        // A short write goes on where it stopped: if 60 of 100 bytes were taken, the next call
        // writes 40 at position + 60. After a failure the bytes already written stay in the file.
        const ssize_t n = Sys().pwrite(m_fd, bytes + written, count - written,
                                       position + static_cast<std::int64_t>(written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return OsResult::LastError();
        }
        // No progress without an error would loop forever, so it is reported as a full disk.
        if (n == 0)
            return OsResult(ENOSPC);
        written += static_cast<std::size_t>(n);
    }
    return {};
}

OsResult SharedFile::SetLength(std::int64_t length) {
    if (m_writeRefusal != 0)
        return OsResult(m_writeRefusal);
    while (Sys().ftruncate(m_fd, static_cast<off_t>(length)) != 0)
        if (errno != EINTR)
            return OsResult::LastError();
    return {};
}

OsResult SharedFile::TryLock(std::int64_t position, std::int64_t count) {
    // A write lock needs a descriptor open for writing, so a read-only file takes the shared kind.
    return SetLock(m_fd, IsReadOnly() ? F_RDLCK : F_WRLCK, position, count);
}

OsResult SharedFile::Unlock(std::int64_t position, std::int64_t count) {
    return SetLock(m_fd, F_UNLCK, position, count);
}

bool SharedFile::IsStillAt(const std::string& path) const {
    return IsOpenFileAt(m_fd, path);
}

// Follows links and does not look at the type, so a folder counts as existing too.
bool SharedFile::Exists(const std::string& path) {
    struct stat info {};
    return Sys().stat(path.c_str(), &info) == 0;
}

std::int64_t SharedFile::SizeOf(const std::string& path) {
    struct stat info {};
    if (Sys().stat(path.c_str(), &info) != 0)
        return -1;
    return info.st_size;
}

} // namespace vitrino
