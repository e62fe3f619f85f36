#pragma once

#include <cerrno>

namespace vitrino {

// What an operating-system operation ended with: success, or the errno of its failure. It converts to
// neither bool nor int, so that it cannot be mixed up with the 1/0 results of the record store (where
// 0 is a failure), and a result left unread is a compiler warning.
class [[nodiscard]] OsResult {
public:
    // Success.
    constexpr OsResult() = default;
    // The failure of errno error; 0 is success.
    constexpr explicit OsResult(int error) : m_error(error) {}
    // The failure the last system call left in errno.
    static OsResult LastError() { return OsResult(errno); }

    constexpr bool Ok() const { return m_error == 0; }
    // The errno of the failure; 0 after success.
    constexpr int Error() const { return m_error; }

private:
    int m_error = 0;
};

} // namespace vitrino
