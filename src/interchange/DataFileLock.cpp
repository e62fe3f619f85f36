#include "DataFileLock.h"

#include "model/CObjektDatei.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "store/DiskError.h"

#include <cerrno>

namespace vitrino {

bool LockDataFile(MergeLock& lock, MessageText<> busyText, std::chrono::milliseconds patience) {
    const std::string path = g_objektDatei.GetFilePath();
    const int error = lock.Acquire(path, patience).Error();
    if (error == ETIMEDOUT)
        ShowMessage(busyText);
    else if (error != 0) // as the store reports an open that fails: a missing directory is a bad path
        ShowDiskError(error == ENOENT ? FileErrorCause::BadPath : CauseFromErrno(error), path);
    return error == 0;
}

} // namespace vitrino
