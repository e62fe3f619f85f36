/*
 * Polls for a lock on one byte of the file until it is granted, fails for another reason or the
 * patience runs out.
 */
#include "MergeLock.h"

#include <cerrno>
#include <thread>

namespace vitrino {
namespace {

using namespace std::chrono_literals;

// Short against a merge's seconds, long against the cost of one attempt.
constexpr auto kRetryPause = 20ms;

} // namespace

int MergeLock::Acquire(const std::string& path, std::chrono::milliseconds patience) {
    if (const int error = m_file.OpenOrCreate(path))
        return error;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const int error = m_file.TryLock(kPosition, 1);
        if (error == 0)
            return 0;
        // The deadline is checked after an attempt, so even a patience of 0 tries once.
        if ((error != EAGAIN && error != EACCES) || std::chrono::steady_clock::now() >= deadline) {
            // A failed attempt must not keep the file open.
            m_file.Close();
            return error == EAGAIN || error == EACCES ? ETIMEDOUT : error;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

} // namespace vitrino
