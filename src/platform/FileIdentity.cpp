/*
 * Builds an identity from a single stat call and withholds it while either of the file's times is
 * too recent.
 */
#include "FileIdentity.h"

#include "SystemCalls.h"

#include <sys/stat.h>

namespace vitrino {
namespace {

constexpr std::chrono::nanoseconds kCoarsestTick = std::chrono::seconds(2);

std::int64_t Nanoseconds(const timespec& time) {
    // Widened before multiplying, so the product is formed in 64 bits whatever the width of
    // time_t.
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

std::optional<FileIdentity> SettledFileIdentity(const std::string& path,
                                                std::chrono::system_clock::time_point now) {
    struct stat info {};
    if (Sys().stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const FileIdentity identity{info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim),
                                Nanoseconds(info.st_ctim)};
    const std::int64_t settledBefore =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch() - kCoarsestTick).count();
    // With now at 10 s the limit is 8 s: a time of 7.9 s passes, while 8 s or one in the future
    // gives none.
    if (identity.modifiedNs >= settledBefore || identity.changedNs >= settledBefore)
        return std::nullopt;
    return identity;
}

} // namespace vitrino
