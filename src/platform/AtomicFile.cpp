#include "AtomicFile.h"

#include "SystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace vitrino {
namespace {

int WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = Sys().write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The new file keeps the permissions of the one it replaces; a new one is readable by everyone.
int PermissionsFor(const std::string& path) {
    struct stat existing {};
    return Sys().stat(path.c_str(), &existing) == 0 ? static_cast<int>(existing.st_mode & 07777) : 0644;
}

// Makes the rename itself durable; a directory that cannot be synced does not undo the write.
void SyncDirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = Sys().open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    Sys().fsync(fd);
    Sys().close(fd);
}

} // namespace

int ReplaceFileContents(const std::string& path, std::string_view contents, Durability durability) {
    const bool flushed = durability == Durability::Flushed;
    std::string temporary = path + ".XXXXXX";
    const int fd = Sys().mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = Sys().fchmod(fd, static_cast<mode_t>(PermissionsFor(path))) == 0 ? 0 : errno;
    if (error == 0)
        error = WriteAll(fd, contents);
    if (error == 0 && flushed && Sys().fsync(fd) != 0)
        error = errno;
    if (Sys().close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && Sys().rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        Sys().unlink(temporary.c_str());
        return error;
    }
    if (flushed)
        SyncDirectoryOf(path);
    return 0;
}

int ReplaceWritableFileContents(const std::string& path, std::string_view contents) {
    const int fd = Sys().open(path.c_str(), O_WRONLY | O_CLOEXEC, 0);
    if (fd < 0 && errno != ENOENT)
        return errno;
    if (fd >= 0)
        Sys().close(fd);
    return ReplaceFileContents(path, contents);
}

} // namespace vitrino
