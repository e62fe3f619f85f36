#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <sys/types.h>

struct flock;
struct stat;

namespace vitrino {

// Every call the shared file and the whole-file writer make into the operating system, in one table
// of function pointers, so that a test can make any single call fail. Each returns -1 and sets errno
// on failure, as the real call does.
struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    int (*close)(int fd);
    ssize_t (*pread)(int fd, void* buffer, std::size_t count, off_t position);
    ssize_t (*pwrite)(int fd, const void* data, std::size_t count, off_t position);
    ssize_t (*write)(int fd, const void* data, std::size_t count);
    int (*fsync)(int fd);
    int (*fstat)(int fd, struct stat* info);
    int (*stat)(const char* path, struct stat* info);
    int (*setLock)(int fd, int command, struct flock* lock); // fcntl with a lock command
    int (*fchmod)(int fd, mode_t mode);
    int (*mkostemp)(char* pattern, int flags);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*syncfs)(int fd); // the whole file system of fd; counted as a sync
    int (*ftruncate)(int fd, off_t length); // counted as a write: it changes the file's contents
    // Sets the written range on its way to the disk without waiting (sync_file_range); counted as a sync.
    int (*startWriteback)(int fd, off_t offset, off_t count);
};

// The calls in use: the real ones unless a test replaced them.
const SystemCalls& Sys();
const SystemCalls& RealSystemCalls();

// For tests: puts other calls in place for the lifetime of this object, the previous ones back after.
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(const SystemCalls& calls);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    SystemCalls m_previous;
};

// The kinds of calls a fault can be aimed at. Locking and unlocking are told apart because the
// store answers them differently: a refused lock is tried again, a failed unlock is reported.
enum class SystemCall { Open, Close, Read, Write, Sync, Stat, Lock, Unlock, Chmod, TempFile, Rename, Unlink };
inline constexpr std::size_t kSystemCallKinds = 12;
std::string_view SystemCallName(SystemCall kind);

// For tests: while it lives, counts every call by kind and makes the n-th call of one kind fail with
// the errno given, without doing anything (a failed close still releases the descriptor, as a real
// one does). One at a time.
class ScopedSystemCallFault {
public:
    // Only counts.
    ScopedSystemCallFault() : ScopedSystemCallFault(SystemCall::Open, 0, 0) {}
    ScopedSystemCallFault(SystemCall kind, int nth, int error);
    ~ScopedSystemCallFault();
    ScopedSystemCallFault(const ScopedSystemCallFault&) = delete;
    ScopedSystemCallFault& operator=(const ScopedSystemCallFault&) = delete;

    int Count(SystemCall kind) const { return m_counts[static_cast<std::size_t>(kind)]; }
    bool Fired() const { return m_fired; }

    // Counts one call; true when it is the one to fail (errno is then set).
    static bool Intercept(SystemCall kind);

private:
    SystemCall m_kind;
    int m_nth;
    int m_error;
    bool m_fired = false;
    std::array<int, kSystemCallKinds> m_counts{};
    ScopedSystemCalls m_calls;
};

} // namespace vitrino
