#include "PictureFiles.h"

#include "controls/QtText.h"
#include "model/PictureName.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace vitrino {
namespace {

namespace fs = std::filesystem;

// The file system's spelling of a program path.
fs::path FileSystemPath(const std::string& path) {
    const QByteArray encoded = QFile::encodeName(PathToQString(path));
    return fs::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
}

} // namespace

bool CopyIntoPictureFolder(const std::string& sourcePath, const std::string& name) {
    const fs::path source = FileSystemPath(sourcePath);
    const fs::path target = FileSystemPath(PicturePath(name));
    std::error_code error;
    if (fs::equivalent(source, target, error))
        return true;
    fs::create_directories(target.parent_path(), error);
    return fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
}

bool DeletePictureFile(const std::string& name) {
    std::error_code error;
    fs::remove(FileSystemPath(PicturePath(name)), error);
    return !error;
}

} // namespace vitrino
