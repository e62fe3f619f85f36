#pragma once

#include "OsResult.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vitrino {

// What identifies one state of a file's contents: any write by anyone changes it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// A regular file opened (or created, never truncated) for reading and writing, shared with every
// other opener, with byte-range locks that hold between processes and between two opens in one
// process. Where writing is refused (a read-only file or medium) it is opened for reading only:
// reads work, and every write fails with the errno that refused it. Every operation returns its
// success or the errno of its failure.
class SharedFile {
public:
    SharedFile() = default;
    ~SharedFile();
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    // A path that names anything but a regular file (a device, a FIFO, a directory, a socket) fails
    // with EINVAL and is never opened.
    OsResult OpenOrCreate(const std::string& path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    bool IsReadOnly() const { return m_writeRefusal != 0; }

    OsResult Length(std::int64_t& length) const;
    OsResult Stamp(FileStamp& stamp) const;
    // Whether the open file is still the one at path: ESTALE when path names another file or none now
    // (it was replaced or removed while open), else success or the errno of the check.
    OsResult CheckStillAt(const std::string& path) const;

    // Reads up to count bytes; bytes beyond the end of the file are not touched.
    OsResult ReadAt(std::int64_t position, void* buffer, std::size_t count, std::size_t& got) const;
    OsResult WriteAt(std::int64_t position, const void* data, std::size_t count);
    // Cuts the file to length (or extends it with zeros).
    OsResult SetLength(std::int64_t length);

    // One attempt each; a range held by another opener fails with EAGAIN. A file open for reading
    // only takes a shared lock, which still keeps writers out.
    OsResult TryLock(std::int64_t position, std::int64_t count);
    OsResult Unlock(std::int64_t position, std::int64_t count);

    // Whether path still names the file this open holds: false once it was replaced (renamed over)
    // or removed.
    bool IsStillAt(const std::string& path) const;

    static bool Exists(const std::string& path);
    // Size of the file at path, or -1 when there is none.
    static std::int64_t SizeOf(const std::string& path);

private:
    int m_fd = -1;
    int m_writeRefusal = 0; // the errno that refused opening for writing; 0 when writable
};

} // namespace vitrino
