/*
 * Sorts errno values into the coarser causes, often several to one; a value without a case of its
 * own becomes Generic.
 */
#include "FileErrorCause.h"

#include <cerrno>

namespace vitrino {

FileErrorCause CauseFromErrno(int error) {
    switch (error) {
    case 0:
        return FileErrorCause::None;
    case ENOENT:
        return FileErrorCause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EISDIR:
    // ReadFileContents and FileReplacement::Begin return EINVAL when the path names something
    // other than a regular file, which makes it a path problem here.
    case EINVAL:
        return FileErrorCause::BadPath;
    case EMFILE:
    case ENFILE:
        return FileErrorCause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileErrorCause::AccessDenied;
    case EBADF:
        return FileErrorCause::InvalidFile;
    case EMLINK:
        return FileErrorCause::DirectoryFull;
    case ESPIPE:
    case EOVERFLOW:
        return FileErrorCause::BadSeek;
    case EIO:
        return FileErrorCause::HardIO;
    case ETXTBSY:
    case EBUSY:
        return FileErrorCause::SharingViolation;
    // A lock request that does not wait fails with EAGAIN when another holder has the range.
    case EAGAIN:
    case EDEADLK:
    case ENOLCK:
        return FileErrorCause::LockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileErrorCause::DiskFull;
    default:
        return FileErrorCause::Generic;
    }
}

} // namespace vitrino
