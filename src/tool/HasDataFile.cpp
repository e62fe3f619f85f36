/*
 * Checks for the file at the path g_objektDatei currently gives, and reports a missing one before
 * returning false.
 */
#include "ToolCommands.h"

#include "model/CObjektDatei.h"
#include "platform/SharedFile.h"
#include "store/DiskError.h"

namespace vitrino::tool {

bool HasDataFile() {
    const std::string path = g_objektDatei.GetFilePath();
    if (SharedFile::Exists(path))
        return true;
    ShowDiskError(FileErrorCause::FileNotFound, path);
    return false;
}

} // namespace vitrino::tool
