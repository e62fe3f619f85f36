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
// same folder gives the same bytes) + the locator. Returns an error text, empty on success; an output
// that is the program or lies below distribution (it would pack itself) is refused before it is opened.
std::string WriteUpdateBundle(const std::filesystem::path& program, const std::filesystem::path& distribution,
                              const std::filesystem::path& output);

// The most a payload may unpack. The distribution the build lays out holds about 2,000 files of 60 MB:
// the two programs with debugging information, the package, the manual and a picture of under 20 kB for
// each figure. The limits leave room for a catalogue ten times larger, yet stop a crafted payload before
// it fills the disk or keeps the setup busy for minutes.
constexpr unsigned kMaxPayloadEntries = 20'000;
constexpr unsigned kMaxPayloadMegabytes = 1024;

// The outcome of unpacking: Done, or why not with the offending entry or the library's error.
struct UnpackResult {
    enum Status { Done, Damaged, UnsafeEntry, TooLarge, WriteFailed } status = Done;
    std::string detail; // the entry's path (UnsafeEntry) or the error text (Damaged, WriteFailed)
};

// Unpacks the payload of bundle into target (an existing, empty folder). Only plain files and folders
// below target are taken: an entry with an absolute path, a ".." step, naming target itself or of
// another kind (a link, a device, a sparse file) refuses the whole payload, and so do more entries or
// bytes than the limits allow, before anything of it is written. Every entry gets the mode of its
// kind (folders and executable files 0755, other files 0644), whatever the archive says.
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
