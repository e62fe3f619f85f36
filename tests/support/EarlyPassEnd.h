#pragma once

#include "platform/SystemCalls.h"
#include "store/CDatenDatei.h"
#include "support/OtherProcessLock.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace vitrino::test {

// While it lives, a sequential pass over a record file ends early at its second block of slots: the
// read of that block fails, or another process holds it locked beyond the store's patience. Every
// other read and lock goes through.
class EarlyPassEnd {
public:
    enum class Cause { ReadError, LockedByOtherProcess };

    // The byte the second block of a pass over slots of recordSize bytes starts at.
    static std::int64_t SecondBlock(int recordSize) {
        return std::int64_t{CDatenDatei::kBlockBytes / recordSize} * recordSize;
    }

    EarlyPassEnd(Cause cause, const std::string& path, int recordSize) {
        s_failingPosition = SecondBlock(recordSize);
        if (cause == Cause::ReadError)
            m_failingRead.emplace(FailingSecondBlockRead());
        else
            m_lock.emplace(path, s_failingPosition, recordSize);
    }

private:
    static SystemCalls FailingSecondBlockRead() {
        SystemCalls calls = RealSystemCalls();
        calls.pread = [](int fd, void* buffer, std::size_t count, off_t position) -> ssize_t {
            if (position == s_failingPosition) {
                errno = EIO;
                return -1;
            }
            return RealSystemCalls().pread(fd, buffer, count, position);
        };
        return calls;
    }

    static inline std::int64_t s_failingPosition = 0;
    std::optional<ScopedSystemCalls> m_failingRead;
    std::optional<OtherProcessLock> m_lock;
};

inline std::ostream& operator<<(std::ostream& out, EarlyPassEnd::Cause cause) {
    return out << (cause == EarlyPassEnd::Cause::ReadError ? "ReadError" : "LockedByOtherProcess");
}

} // namespace vitrino::test
