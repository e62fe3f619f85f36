#pragma once

#include "SharedFile.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace vitrino {

// An exclusive lock on one byte of the file at a path, for an operation that reads the file and then
// replaces it as a whole (renamed over). Whoever waited gets the lock on the file that was replaced,
// so it is taken again on the file now at the path: the lock always guards what the path names. The
// file is opened (or created) through the shared file, so anything but a regular file is refused.
// Closing gives the lock back.
class ReplaceableFileLock {
public:
    // Success when held; ETIMEDOUT when another holder kept it longer than patience; the errno of the
    // open when the file cannot be opened or created (EINVAL for anything but a regular file).
    OsResult Acquire(const std::string& path, std::int64_t position, std::chrono::milliseconds patience);

private:
    SharedFile m_file;
};

} // namespace vitrino
