/*
 * Runs CauseFromErrno over a table of errno values and compares the cause each one gives.
 * Different values may share a cause: EACCES and EROFS both mean denied access, ENOSPC and EDQUOT
 * both a full disk.
 */
#include "platform/FileErrorCause.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace vitrino {
namespace {

struct ErrnoCase {
    int error;
    FileErrorCause cause;
};

class FileErrorCauseCases : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(FileErrorCauseCases, MapsErrnoOntoTheCauseOfTheMessage) {
    EXPECT_EQ(CauseFromErrno(GetParam().error), GetParam().cause);
}

// 0 is no error and gives None, not Generic; ENOTCONN shows that a value without a closer cause
// falls back to Generic.
INSTANTIATE_TEST_SUITE_P(
    Errors, FileErrorCauseCases,
    ::testing::Values(ErrnoCase{0, FileErrorCause::None}, ErrnoCase{ENOENT, FileErrorCause::FileNotFound},
                      ErrnoCase{ENOTDIR, FileErrorCause::BadPath}, ErrnoCase{EMFILE, FileErrorCause::TooManyOpenFiles},
                      ErrnoCase{EACCES, FileErrorCause::AccessDenied}, ErrnoCase{EROFS, FileErrorCause::AccessDenied},
                      ErrnoCase{EBADF, FileErrorCause::InvalidFile}, ErrnoCase{ESPIPE, FileErrorCause::BadSeek},
                      ErrnoCase{EIO, FileErrorCause::HardIO}, ErrnoCase{EAGAIN, FileErrorCause::LockViolation},
                      ErrnoCase{ENOSPC, FileErrorCause::DiskFull}, ErrnoCase{EDQUOT, FileErrorCause::DiskFull},
                      ErrnoCase{ENOTCONN, FileErrorCause::Generic}));

} // namespace
} // namespace vitrino
