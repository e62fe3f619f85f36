#include "UpdatePayload.h"

#include "platform/SystemCalls.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vitrino {
namespace {

constexpr std::array<char, 8> kMagic = {'V', 'I', 'T', 'R', 'I', 'N', 'O', '\x01'};
constexpr std::size_t kLocatorSize = 16;
constexpr std::size_t kBlockSize = 64 * 1024;

using ArchivePtr = std::unique_ptr<archive, int (*)(archive*)>;
using EntryPtr = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

std::string ErrorOf(archive* handle) {
    const char* text = archive_error_string(handle);
    return text ? text : "unbekannter Fehler";
}

// The archive entries: every file and folder below the distribution, in name order; false when the
// folder cannot be read completely.
bool EntriesBelow(const std::filesystem::path& folder, std::vector<std::filesystem::path>& entries) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator item(folder, error), end; !error && item != end;
         item.increment(error))
        entries.push_back(item->path().lexically_relative(folder));
    std::sort(entries.begin(), entries.end());
    return !error;
}

// Whether path is folder or lies below it, once "." steps and links are resolved.
bool LiesIn(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    std::filesystem::path base = std::filesystem::weakly_canonical(folder, error);
    if (!base.has_filename())
        base = base.parent_path(); // "dist/" as "dist"
    return std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end()).first == base.end();
}

struct OutputStream {
    std::ofstream file;
};

la_ssize_t WriteToStream(archive*, void* context, const void* data, size_t length) {
    auto& stream = static_cast<OutputStream*>(context)->file;
    stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(length));
    return stream ? static_cast<la_ssize_t>(length) : -1;
}

std::string AddEntry(archive* writer, const std::filesystem::path& folder,
                     const std::filesystem::path& name) {
    const std::filesystem::path source = folder / name;
    struct stat status {};
    if (::stat(source.c_str(), &status) != 0)
        return source.string() + ": " + std::strerror(errno);
    EntryPtr entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_mtime(entry.get(), status.st_mtime, 0);
    if (S_ISDIR(status.st_mode)) {
        archive_entry_set_filetype(entry.get(), AE_IFDIR);
        archive_entry_set_perm(entry.get(), 0755);
        return archive_write_header(writer, entry.get()) == ARCHIVE_OK ? "" : ErrorOf(writer);
    }
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), (status.st_mode & S_IXUSR) ? 0755 : 0644);
    archive_entry_set_size(entry.get(), status.st_size);
    if (archive_write_header(writer, entry.get()) != ARCHIVE_OK)
        return ErrorOf(writer);
    std::ifstream input(source, std::ios::binary);
    std::vector<char> block(kBlockSize);
    while (input) {
        input.read(block.data(), static_cast<std::streamsize>(block.size()));
        if (input.gcount() > 0 &&
            archive_write_data(writer, block.data(), static_cast<size_t>(input.gcount())) < 0)
            return ErrorOf(writer);
    }
    return input.bad() ? source.string() + ": nicht lesbar" : "";
}

// The bundle, opened for reading through the system-call table; closed with the object. Non-blocking,
// so that a FIFO in its place cannot hold the open up.
class FileDescriptor {
public:
    explicit FileDescriptor(const std::filesystem::path& path)
        : m_fd(Sys().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0)) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            Sys().close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Reads the payload region of the bundle for libarchive, never past the locator.
struct RegionReader {
    int fd = -1;
    PayloadRegion region;
    std::uint64_t position = 0;
    std::vector<char> block = std::vector<char>(kBlockSize);
};

la_ssize_t ReadRegion(archive*, void* context, const void** data) {
    auto* reader = static_cast<RegionReader*>(context);
    const std::uint64_t left = reader->region.size - reader->position;
    if (left == 0)
        return 0; // the end of the region, without a call
    const size_t wanted = static_cast<size_t>(std::min<std::uint64_t>(left, reader->block.size()));
    const ssize_t got = Sys().pread(reader->fd, reader->block.data(), wanted,
                                    static_cast<off_t>(reader->region.offset + reader->position));
    if (got < 0)
        return -1;
    reader->position += static_cast<std::uint64_t>(got);
    *data = reader->block.data();
    return got;
}

// One pass over the payload's entries; visit returns false to stop with its result.
template <typename Visit> UnpackResult EachEntry(int fd, const PayloadRegion& region, Visit visit) {
    ArchivePtr reader(archive_read_new(), archive_read_free);
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    RegionReader source{fd, region};
    if (archive_read_open(reader.get(), &source, nullptr, ReadRegion, nullptr) != ARCHIVE_OK)
        return {UnpackResult::Damaged, ErrorOf(reader.get())};
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        UnpackResult result = visit(reader.get(), entry);
        if (result.status != UnpackResult::Done)
            return result;
    }
    if (status != ARCHIVE_EOF)
        return {UnpackResult::Damaged, ErrorOf(reader.get())};
    return {};
}

// Where an entry lands below the unpacking folder: its path made plain ("a/./b" is "a/b"), or empty
// when it is absolute, takes a ".." step or names the folder itself ("." or "./"): the folder's mode
// must stay as it was made, and a file must not take its place. A file's path names a file, not a
// folder ("a/").
std::filesystem::path PlaceBelowTarget(archive_entry* entry) {
    const char* pathname = archive_entry_pathname(entry);
    if (!pathname || !*pathname || pathname[0] == '/')
        return {};
    const std::filesystem::path path(pathname);
    if (std::any_of(path.begin(), path.end(), [](const std::filesystem::path& step) { return step == ".."; }))
        return {};
    std::filesystem::path place = path.lexically_normal();
    if (place == "." || (archive_entry_filetype(entry) != AE_IFDIR && !place.has_filename()))
        return {};
    return place;
}

// A sparse file is left out too: its holes would unpack to more than the archive shows.
bool IsPlainFileOrFolder(archive_entry* entry) {
    const auto type = archive_entry_filetype(entry);
    return (type == AE_IFREG || type == AE_IFDIR) && !archive_entry_hardlink(entry) &&
           archive_entry_sparse_count(entry) == 0;
}

// The mode an entry is unpacked with, whatever the archive says. The installation takes the files with
// their modes, so set-id, sticky and write bits for others never come from an archive.
mode_t NormalisedMode(archive_entry* entry) {
    if (archive_entry_filetype(entry) == AE_IFDIR)
        return 0755;
    return (archive_entry_perm(entry) & 0111) ? 0755 : 0644;
}

// Counts entries and bytes against the payload limits.
class UnpackBudget {
public:
    // False when one more entry would pass the limit.
    bool TakeEntry() { return ++m_entries <= kMaxPayloadEntries; }
    // False when bytes more would pass the limit.
    bool TakeBytes(std::uint64_t bytes) {
        if (bytes > kMaxBytes - m_bytes)
            return false;
        m_bytes += bytes;
        return true;
    }

private:
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{kMaxPayloadMegabytes} << 20;
    std::uint64_t m_entries = 0;
    std::uint64_t m_bytes = 0;
};

// Refuses an entry that is unsafe or passes the limits by its header, before any of its data is read.
UnpackResult CheckEntry(archive_entry* entry, UnpackBudget& declared) {
    if (PlaceBelowTarget(entry).empty() || !IsPlainFileOrFolder(entry)) {
        const char* name = archive_entry_pathname(entry);
        return {UnpackResult::UnsafeEntry, name ? name : ""};
    }
    const la_int64_t size = archive_entry_size(entry);
    if (!declared.TakeEntry() || size < 0 || !declared.TakeBytes(static_cast<std::uint64_t>(size)))
        return {UnpackResult::TooLarge, ""};
    return {};
}

// Writes a checked entry below target with its normalised mode. The bytes that arrive are counted
// too, so data that reads otherwise than its header said still meets the limit.
UnpackResult WriteEntry(archive* reader, archive_entry* entry, archive* disk,
                        const std::filesystem::path& target, UnpackBudget& written) {
    const std::string destination = (target / PlaceBelowTarget(entry)).string();
    archive_entry_set_pathname(entry, destination.c_str());
    archive_entry_set_perm(entry, NormalisedMode(entry));
    if (archive_write_header(disk, entry) != ARCHIVE_OK)
        return {UnpackResult::WriteFailed, ErrorOf(disk)};
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    std::uint64_t end = 0; // how far the file reaches: a gap before a block takes room on disk too
    int status = ARCHIVE_OK;
    while ((status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
        const std::uint64_t blockEnd = static_cast<std::uint64_t>(offset) + size;
        if (blockEnd > end && !written.TakeBytes(blockEnd - end))
            return {UnpackResult::TooLarge, ""};
        end = std::max(end, blockEnd);
        if (archive_write_data_block(disk, block, size, offset) != ARCHIVE_OK)
            return {UnpackResult::WriteFailed, ErrorOf(disk)};
    }
    if (status != ARCHIVE_EOF)
        return {UnpackResult::Damaged, ErrorOf(reader)};
    if (archive_write_finish_entry(disk) != ARCHIVE_OK)
        return {UnpackResult::WriteFailed, ErrorOf(disk)};
    return {};
}

} // namespace

std::optional<PayloadRegion> FindPayload(const std::filesystem::path& file) {
    const FileDescriptor fd(file);
    struct stat info {};
    if (fd.Get() < 0 || Sys().fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    if (fileSize < kLocatorSize)
        return std::nullopt;
    std::array<unsigned char, kLocatorSize> locator{};
    const ssize_t got =
        Sys().pread(fd.Get(), locator.data(), kLocatorSize, static_cast<off_t>(fileSize - kLocatorSize));
    if (got != static_cast<ssize_t>(kLocatorSize) ||
        std::memcmp(locator.data() + 8, kMagic.data(), kMagic.size()) != 0)
        return std::nullopt;
    std::uint64_t offset = 0;
    for (int byte = 7; byte >= 0; --byte)
        offset = offset << 8 | locator[static_cast<size_t>(byte)];
    if (offset > fileSize - kLocatorSize)
        return std::nullopt;
    return PayloadRegion{offset, fileSize - kLocatorSize - offset};
}

std::string WriteUpdateBundle(const std::filesystem::path& program, const std::filesystem::path& distribution,
                              const std::filesystem::path& output) {
    std::ifstream setup(program, std::ios::binary);
    if (!setup)
        return program.string() + ": nicht lesbar";
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    if (!std::filesystem::is_directory(distribution, error) || !EntriesBelow(distribution, entries))
        return distribution.string() + ": kein lesbares Verzeichnis";
    if (std::filesystem::equivalent(output, program, error))
        return output.string() + ": ist das Setup-Programm selbst";
    if (LiesIn(output, distribution))
        return output.string() + ": liegt im Verzeichnis " + distribution.string() + ", das gepackt wird";

    OutputStream stream{std::ofstream(output, std::ios::binary | std::ios::trunc)};
    stream.file << setup.rdbuf();
    if (!stream.file)
        return output.string() + ": nicht schreibbar";
    const auto offset = static_cast<std::uint64_t>(stream.file.tellp());

    ArchivePtr writer(archive_write_new(), archive_write_free);
    archive_write_add_filter_gzip(writer.get());
    archive_write_set_format_pax_restricted(writer.get());
    // No padding behind the compressed stream: a cut-off download must not still look complete.
    archive_write_set_bytes_in_last_block(writer.get(), 1);
    if (archive_write_open(writer.get(), &stream, nullptr, WriteToStream, nullptr) != ARCHIVE_OK)
        return ErrorOf(writer.get());
    for (const auto& name : entries)
        if (std::string failure = AddEntry(writer.get(), distribution, name); !failure.empty())
            return failure;
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return ErrorOf(writer.get());

    std::array<char, kLocatorSize> locator{};
    for (size_t byte = 0; byte < 8; ++byte)
        locator[byte] = static_cast<char>(offset >> (8 * byte) & 0xFF);
    std::copy(kMagic.begin(), kMagic.end(), locator.begin() + 8);
    stream.file.write(locator.data(), locator.size());
    stream.file.close();
    if (!stream.file)
        return output.string() + ": nicht schreibbar";
    std::filesystem::permissions(output,
                                 std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, error);
    return "";
}

UnpackResult UnpackPayload(const std::filesystem::path& bundle, const PayloadRegion& region,
                           const std::filesystem::path& target) {
    const FileDescriptor fd(bundle);
    if (fd.Get() < 0)
        return {UnpackResult::Damaged, bundle.string() + ": " + std::strerror(errno)};

    // First every entry is checked, so that a refused payload leaves nothing behind.
    UnpackBudget declared;
    UnpackResult checked = EachEntry(
        fd.Get(), region, [&](archive*, archive_entry* entry) { return CheckEntry(entry, declared); });
    if (checked.status != UnpackResult::Done)
        return checked;

    ArchivePtr disk(archive_write_disk_new(), archive_write_free);
    // The entries get absolute paths below target, so only the ".." and link guards apply here. The
    // modes are the normalised ones, set exactly rather than narrowed by the umask.
    archive_write_disk_set_options(disk.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                   ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    // The payload is read anew, so every entry is checked again: the file may have changed meanwhile.
    UnpackBudget declaredAgain;
    UnpackBudget written;
    UnpackResult result = EachEntry(fd.Get(), region, [&](archive* reader, archive_entry* entry) {
        UnpackResult checkedAgain = CheckEntry(entry, declaredAgain);
        if (checkedAgain.status != UnpackResult::Done)
            return checkedAgain;
        return WriteEntry(reader, entry, disk.get(), target, written);
    });
    if (result.status == UnpackResult::Done && archive_write_close(disk.get()) != ARCHIVE_OK)
        return {UnpackResult::WriteFailed, ErrorOf(disk.get())};
    return result;
}

PrivateTempFolder::PrivateTempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base == '/' ? base : "/tmp") + "/vitrinoupdt-XXXXXX";
    // mkdtemp makes the folder with mode 0700: nobody else can place or change files in it.
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
}

PrivateTempFolder::~PrivateTempFolder() {
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

} // namespace vitrino
