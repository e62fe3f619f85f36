#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vitrino {

// The single-file update: the setup program with the distribution folder appended as a gzip-compressed
// tar archive (libarchive), followed by a 16-byte locator: the archive's start as an unsigned 64-bit
// little-endian offset, then the 8 bytes "VITRINO\x01".
// Do not change the locator: published updates are found by it.
struct PayloadRegion {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// Where the appended archive lies in the file, or nothing when the file carries none.
std::optional<PayloadRegion> FindPayload(const std::filesystem::path& file);

// Writes output = program + the archive of every file and folder below distribution (sorted, so the
// same folder gives the same bytes) + the locator. Returns an error text, empty on success.
std::string WriteUpdateBundle(const std::filesystem::path& program, const std::filesystem::path& distribution,
                              const std::filesystem::path& output);

// The outcome of unpacking: Done, or why not with the offending entry or the library's error.
struct UnpackResult {
    enum Status { Done, Damaged, UnsafeEntry, WriteFailed } status = Done;
    std::string detail; // the entry's path (UnsafeEntry) or the error text (Damaged, WriteFailed)
};

// Unpacks the payload of bundle into target (an existing, empty folder). Only plain files and folders
// below target are taken: an entry with an absolute path, a ".." step or of another kind (a link, a
// device) refuses the whole payload before anything of it is written.
UnpackResult UnpackPayload(const std::filesystem::path& bundle, const PayloadRegion& region,
                           const std::filesystem::path& target);

// A folder only this user may enter, made below the temporary directory and removed with everything
// in it when the object goes.
class PrivateTempFolder {
public:
    PrivateTempFolder();
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace vitrino
