#include "AtomicFile.h"

#include "FileCopy.h"
#include "OutputFile.h"
#include "SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace vitrino {
namespace {

namespace fs = std::filesystem;

// Our temporary files are the target's name, this mark and six random characters, so that a
// leftover is known as ours and never taken for someone else's file.
constexpr std::string_view kTemporaryMark = ".~vitrino-";
constexpr std::string_view kRandomPart = "XXXXXX";
// The writer of a temporary file holds this byte of it until the file is renamed into place: a
// leftover nobody holds was left by a writer that died. Far behind any data and apart from the
// bytes the record store and the merge lock use.
constexpr std::int64_t kWriterLockPosition = INT64_MAX - 3;
// Links followed in a row before giving up, as the kernel does.
constexpr int kMaxLinks = 40;

// The new file keeps the permissions of the one it replaces; a new one is readable by everyone.
int PermissionsFor(const std::string& path) {
    struct stat existing {};
    return Sys().stat(path.c_str(), &existing) == 0 ? static_cast<int>(existing.st_mode & 07777) : 0644;
}

// Makes the rename itself durable; a directory that cannot be synced does not undo the write.
void SyncDirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = Sys().open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    Sys().fsync(fd);
    Sys().close(fd);
}

OsResult LockWriterByte(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kWriterLockPosition;
    lock.l_len = 1;
#ifdef F_OFD_SETLK
    constexpr int kSetLock = F_OFD_SETLK;
#else
    constexpr int kSetLock = F_SETLK;
#endif
    return Sys().setLock(fd, kSetLock, &lock) == 0 ? OsResult() : OsResult::LastError();
}

// A temporary file beside target, opened, its writer byte held. Returns the descriptor or -1 with
// errno set.
int CreateTemporaryFile(const std::string& target, std::string& temporary) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = target + std::string(kTemporaryMark) + std::string(kRandomPart);
        const int fd = Sys().mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // A cleaner may have removed the file in the moment between its creation and its lock.
        const int error = LockWriterByte(fd, F_WRLCK).Error();
        if (error == 0 && IsOpenFileAt(fd, temporary))
            return fd;
        // Held or removed by a cleaner that came first: that file is lost, a new one is not.
        Sys().unlink(temporary.c_str());
        Sys().close(fd);
        if (error != 0 && error != EAGAIN && error != EACCES) {
            errno = error;
            return -1;
        }
    }
    errno = EAGAIN;
    return -1;
}

// The file a write to path lands in: path itself, or the file its links lead to, so that a link
// stays a link and the file it names gets the new contents. A link that leads nowhere is followed
// to where it points; a chain of more than kMaxLinks fails with ELOOP.
OsResult FollowLinks(const std::string& path, std::string& target) {
    fs::path current = path;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            target = current.string();
            return {};
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return OsResult(error.value());
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return OsResult(ELOOP);
}

bool IsOurTemporaryName(std::string_view name) {
    const std::size_t mark = name.size() - std::min(name.size(), kTemporaryMark.size() + kRandomPart.size());
    return mark > 0 && name.substr(mark, kTemporaryMark.size()) == kTemporaryMark;
}

// Removes the temporary file at path when its writer is gone: nobody holds its writer byte.
void RemoveIfAbandoned(const std::string& path) {
    const int fd = Sys().open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    struct stat info {};
    if (Sys().fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && LockWriterByte(fd, F_WRLCK).Ok() &&
        IsOpenFileAt(fd, path))
        Sys().unlink(path.c_str());
    Sys().close(fd);
}

} // namespace

FileReplacement::~FileReplacement() {
    Abandon(0);
}

OsResult FileReplacement::Begin(const std::string& path, const ReplaceOptions& options) {
    Abandon(0);
    m_error = 0;
    m_written = 0;
    m_writtenBack = 0;
    m_flushed = options.durability == Durability::Flushed;
    if (const OsResult followed = FollowLinks(path, m_target); !followed.Ok())
        return Fail(followed.Error());
    if (!IsRegularOrMissing(m_target))
        return Fail(EINVAL);
    if (options.onlyIfWritable) {
        // Non-blocking, so that a pipe put in place meanwhile cannot hold the open up.
        const int fd = Sys().open(m_target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
        if (fd < 0 && errno != ENOENT)
            return Fail(errno);
        if (fd >= 0)
            Sys().close(fd);
    }
    m_fd = CreateTemporaryFile(m_target, m_temporary);
    if (m_fd < 0)
        return Fail(errno);
    const mode_t mode = options.permissions.value_or(static_cast<mode_t>(PermissionsFor(m_target)));
    if (Sys().fchmod(m_fd, mode) != 0)
        return Fail(errno);
    return {};
}

OsResult FileReplacement::Append(std::string_view piece) {
    if (m_fd < 0)
        return OsResult(m_error != 0 ? m_error : EBADF);
    while (!piece.empty()) {
        const std::string_view part = piece.substr(0, kWritebackPiece);
        if (const OsResult written = WriteAll(m_fd, part); !written.Ok())
            return Fail(written.Error());
        m_written += static_cast<off_t>(part.size());
        piece.remove_prefix(part.size());
        // A head start for the flush at the end, a whole piece at a time; what fails, the flush reports.
        if (m_flushed && m_written - m_writtenBack >= static_cast<off_t>(kWritebackPiece)) {
            Sys().startWriteback(m_fd, m_writtenBack, m_written - m_writtenBack);
            m_writtenBack = m_written;
        }
    }
    return {};
}

OsResult FileReplacement::Commit() {
    if (m_fd < 0)
        return OsResult(m_error != 0 ? m_error : EBADF);
    if (m_flushed && Sys().fsync(m_fd) != 0)
        return Fail(errno);
    if (Sys().rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return Fail(errno);
    // Closing gives the writer byte back, only once the file has its final name; once renamed, the
    // new contents are in place whatever the close says.
    Sys().close(m_fd);
    m_fd = -1;
    if (m_flushed)
        SyncDirectoryOf(m_target);
    return {};
}

OsResult FileReplacement::Fail(int error) {
    Abandon(error);
    return OsResult(error);
}

void FileReplacement::Abandon(int error) {
    m_error = error;
    if (m_fd < 0)
        return;
    Sys().unlink(m_temporary.c_str());
    Sys().close(m_fd); // only once the file is gone: the writer byte keeps cleaners off until then
    m_fd = -1;
}

OsResult ReplaceFileContents(const std::string& path, std::string_view contents,
                             const ReplaceOptions& options) {
    FileReplacement replacement;
    OsResult result = replacement.Begin(path, options);
    if (result.Ok())
        result = replacement.Append(contents);
    if (result.Ok())
        result = replacement.Commit();
    return result;
}

OsResult ReplaceFileContents(const std::string& path, std::string_view contents, Durability durability) {
    return ReplaceFileContents(path, contents, ReplaceOptions{.durability = durability});
}

OsResult ReplaceFileContents(const std::string& path, std::string_view contents, mode_t permissions,
                             Durability durability) {
    return ReplaceFileContents(path, contents,
                               ReplaceOptions{.durability = durability, .permissions = permissions});
}

OsResult ReplaceWritableFileContents(const std::string& path, std::string_view contents) {
    return ReplaceFileContents(path, contents, ReplaceOptions{.onlyIfWritable = true});
}

void RemoveAbandonedTemporaryFiles(const std::string& directory) {
    std::error_code error;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error))
        if (IsOurTemporaryName(entry->path().filename().string()))
            RemoveIfAbandoned(entry->path().string());
}

} // namespace vitrino
