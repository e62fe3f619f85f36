#pragma once

#include "store/MergeLock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vitrino::test {

// The byte a record file's appends lock, beside the merge lock's.
inline constexpr std::int64_t kAppendLockByte = MergeLock::kPosition + 1;

// A second process holding a byte range of a file locked (an open-file-description write lock, as
// the store takes), as another program working on the same data file does, until this object ends.
class OtherProcessLock {
public:
    OtherProcessLock(const std::string& path, std::int64_t position, std::int64_t count) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = position;
            lock.l_len = count;
            const char held = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 1 : 0;
            [[maybe_unused]] const auto written = ::write(ready[1], &held, 1);
            char ignored = 0;
            [[maybe_unused]] const auto read = ::read(release[0], &ignored, 1); // 0 once released
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char held = 0;
        m_held = m_child > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
        EXPECT_TRUE(m_held) << "the other process could not lock " << path;
    }
    ~OtherProcessLock() {
        ::close(m_release);
        int status = 0;
        if (m_child > 0)
            ::waitpid(m_child, &status, 0);
    }
    OtherProcessLock(const OtherProcessLock&) = delete;
    OtherProcessLock& operator=(const OtherProcessLock&) = delete;

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_held = false;
};

} // namespace vitrino::test
