#pragma once

#include "AtomicFile.h"
#include "Clock.h"

#include <cstdint>
#include <string>

namespace vitrino {

// Reads a regular file as a whole. Fails with the errno of the failure (EINVAL for anything but a
// regular file, which is never opened; EFBIG, with nothing read, for one of more than maxBytes);
// contents is only complete after success.
OsResult ReadFileContents(const std::string& path, std::string& contents, std::int64_t maxBytes = INT64_MAX);

// Copies a regular file over to, replacing to as a whole (see ReplaceFileContents): after a failure
// to is as it was.
OsResult CopyWholeFile(const std::string& from, const std::string& to,
                       Durability durability = Durability::Flushed);

// Flushes everything written to the file system that holds path (a file or a directory) to the disk:
// the end of a run of deferred writes.
OsResult SyncFileSystem(const std::string& path);

// Whether path names a regular file (following links).
bool IsRegularFile(const std::string& path);
// Whether path names a regular file or nothing yet (following links): a file of ours may be made
// there, where a device, a pipe or a folder must be left alone.
bool IsRegularOrMissing(const std::string& path);
// When the file at path was last written, in local time; false when there is none.
bool LastWritten(const std::string& path, CalendarDay& day, ClockTime& time);
// Whether the open descriptor fd is the file path names now: false once that file was replaced
// (renamed over) or removed.
bool IsOpenFileAt(int fd, const std::string& path);

} // namespace vitrino
