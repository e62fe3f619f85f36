/*
 * Streams pieces to a descriptor through the Sys() table: Create opens it, Append hands each piece
 * to WriteAll, and Close reports a late error. The object owns the descriptor, and -1 marks it
 * closed.
 */
#include "OutputFile.h"

#include "SystemCalls.h"

#include <fcntl.h>

namespace vitrino {

OsResult WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = Sys().write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A signal came before any byte was written: the same rest is tried again.
            if (errno == EINTR)
                continue;
            return OsResult::LastError();
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

OutputFile::~OutputFile() {
    static_cast<void>(Close()); // only after a failure that was reported already
}

OsResult OutputFile::Create(const std::string& path) {
    static_cast<void>(Close());
    m_fd = Sys().open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    return m_fd >= 0 ? OsResult() : OsResult::LastError();
}

OsResult OutputFile::Append(std::string_view data) {
    return m_fd >= 0 ? WriteAll(m_fd, data) : OsResult(EBADF);
}

OsResult OutputFile::Close() {
    if (m_fd < 0)
        return {};
    const int fd = m_fd;
    // Cleared before the close, so that a failed close is never repeated on a number the system
    // may have given out again.
    m_fd = -1;
    return Sys().close(fd) == 0 ? OsResult() : OsResult::LastError();
}

} // namespace vitrino
