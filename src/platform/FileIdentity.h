#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace vitrino {

// One state of one file, told without reading it: which file it is and its size and times.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // last write of the contents
    std::int64_t changedNs = 0;  // last change of the inode: moves with every write, cannot be set back

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file at path (following links), when a later change of its contents is
// sure to change it: none when there is no such file, or when its times lie less than the coarsest
// tick of a file system (FAT's two seconds) before now, as a write within the same tick would leave
// them as they are.
std::optional<FileIdentity>
SettledFileIdentity(const std::string& path,
                    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

} // namespace vitrino
