/*
 * Copies picture files to the path that PicturePath gives and deletes them there, turning file
 * system errors into false.
 */
#include "PictureFiles.h"

#include "model/PictureName.h"

#include <filesystem>
#include <system_error>

namespace vitrino {

namespace fs = std::filesystem;

bool CopyIntoPictureFolder(const std::string& sourcePath, const std::string& name) {
    const fs::path source(sourcePath);
    const fs::path target(PicturePath(name));
    std::error_code error;
    // Copying a file onto itself would fail.
    if (fs::equivalent(source, target, error))
        return true;
    fs::create_directories(target.parent_path(), error);
    return fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
}

bool DeletePictureFile(const std::string& name) {
    std::error_code error;
    fs::remove(PicturePath(name), error);
    // remove also returns false for a missing file, so the error decides.
    return !error;
}

} // namespace vitrino
