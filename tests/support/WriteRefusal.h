#pragma once

#include "platform/SystemCalls.h"

#include <cerrno>
#include <fcntl.h>

namespace vitrino::test {

// While it lives, every open for writing fails with the errno given, as on a read-only medium or
// for a file without write permission; opens for reading work. Root ignores file permissions, so
// this stands in for them in tests that run as root.
class ScopedWriteRefusal {
public:
    explicit ScopedWriteRefusal(int error) : m_calls(WithRefusingOpen()) { s_error = error; }

private:
    static int Open(const char* path, int flags, mode_t mode) {
        if ((flags & O_ACCMODE) != O_RDONLY) {
            errno = s_error;
            return -1;
        }
        return RealSystemCalls().open(path, flags, mode);
    }
    static SystemCalls WithRefusingOpen() {
        SystemCalls calls = RealSystemCalls();
        calls.open = Open;
        return calls;
    }

    static inline int s_error = 0;
    ScopedSystemCalls m_calls;
};

} // namespace vitrino::test
