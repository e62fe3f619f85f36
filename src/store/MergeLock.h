#pragma once

#include "platform/ReplaceableFileLock.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <string>

namespace vitrino {

// Whole-file exclusion for an operation that first looks at what a record file holds and then appends
// what is missing (the merge of a package) or replaces it (a restore): held from the first look to
// the last write, a second such operation, in this process or another, waits and then finds the
// first one's records. It locks a byte of its own far behind any data, next to the byte appends lock,
// through an open of its own: single reads, writes and appends never wait for it. Closing that open
// gives the lock back.
class MergeLock {
public:
    static constexpr std::int64_t kPosition = INT64_MAX - 2;

    // Success when held; ETIMEDOUT when another holder kept it longer than patience; the errno of
    // the open when the file cannot be opened (or created).
    OsResult Acquire(const std::string& path, std::chrono::milliseconds patience) {
        return m_lock.Acquire(path, kPosition, patience);
    }

private:
    ReplaceableFileLock m_lock;
};

} // namespace vitrino
