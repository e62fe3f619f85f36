#include "ReplaceableFileLock.h"

#include <cerrno>
#include <thread>

namespace vitrino {
namespace {

using namespace std::chrono_literals;

// Short against the seconds a holder may take, long against the cost of one attempt.
constexpr auto kRetryPause = 20ms;

} // namespace

OsResult ReplaceableFileLock::Acquire(const std::string& path, std::int64_t position,
                                      std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (!m_file.IsOpen())
            if (const OsResult opened = m_file.OpenOrCreate(path); !opened.Ok())
                return opened;
        const int error = m_file.TryLock(position, 1).Error();
        if (error == 0 && m_file.IsStillAt(path))
            return {};
        if (error == 0) { // held on the file that was replaced meanwhile: the next attempt opens the new one
            m_file.Close();
            continue;
        }
        if ((error != EAGAIN && error != EACCES) || std::chrono::steady_clock::now() >= deadline) {
            m_file.Close();
            return OsResult(error == EAGAIN || error == EACCES ? ETIMEDOUT : error);
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

} // namespace vitrino
