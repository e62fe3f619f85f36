#pragma once

#include "OsResult.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace vitrino {

// Replaces the file at path by contents as a whole: the bytes go to a temporary file beside it,
// are flushed to the disk and the temporary file is renamed over the target, so that a reader sees
// the old file or the new one, never a part. Fails with the errno of the failure; after a failure
// the target is as it was and no temporary file is left behind. A link at path is followed: the file
// it leads to gets the contents, in that file's folder, and the link stays. Only a regular file is
// replaced: a device, a pipe, a socket or a folder at path fails with EINVAL, untouched.
//
// Deferred leaves out the flushes, for many files written in a row that are flushed together
// afterwards (SyncFileSystem): until then a crash may leave the new file incomplete.
enum class Durability { Flushed, Deferred };
OsResult ReplaceFileContents(const std::string& path, std::string_view contents,
                             Durability durability = Durability::Flushed);
// The same with the permissions given rather than those of the file replaced: for a file whose mode
// matters whatever was there before (a desktop entry must stay executable).
OsResult ReplaceFileContents(const std::string& path, std::string_view contents, mode_t permissions,
                             Durability durability = Durability::Flushed);
// The same for a file the user chose to overwrite: one that may not be opened for writing (read-only)
// is left alone and its errno returned, as a write in place would fail.
OsResult ReplaceWritableFileContents(const std::string& path, std::string_view contents);

struct ReplaceOptions {
    Durability durability = Durability::Flushed;
    std::optional<mode_t> permissions = std::nullopt; // none: those of the file replaced
    bool onlyIfWritable = false;                      // as ReplaceWritableFileContents
};
OsResult ReplaceFileContents(const std::string& path, std::string_view contents,
                             const ReplaceOptions& options);

// The same replacement with the new contents written in pieces as they are made, for a file too large
// to be held at once: Begin, Append each piece, Commit. Until Commit succeeds the target is as it
// was; a replacement that failed, or is destroyed uncommitted, leaves no temporary file. A flushed
// replacement sets each 4 MiB written on its way to the disk at once, so that the flush at the end
// waits for the last piece rather than for the whole file.
class FileReplacement {
public:
    static constexpr std::size_t kWritebackPiece = 4u << 20;

    FileReplacement() = default;
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    OsResult Begin(const std::string& path, const ReplaceOptions& options = {});
    // After a failure every later call fails with its errno.
    OsResult Append(std::string_view piece);
    OsResult Commit();

private:
    OsResult Fail(int error);
    // Removes the temporary file, if any; error is what later calls fail with.
    void Abandon(int error);

    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    int m_error = 0;
    bool m_flushed = true;
    off_t m_written = 0;
    off_t m_writtenBack = 0; // the bytes before it are on their way to the disk
};

// Removes the temporary files of the writes above that were left in directory by a writer that
// ended before its rename (killed, or its computer switched off). A write still running, in this
// or another process, holds its temporary file and keeps it; nothing else is ever touched.
void RemoveAbandonedTemporaryFiles(const std::string& directory);

} // namespace vitrino
