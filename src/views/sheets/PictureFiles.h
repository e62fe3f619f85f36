#pragma once

#include <string>

namespace vitrino {

// The picture files in "bilder/" under the base directory. Names are stored picture names (plain
// file names in Windows-1252, see PictureName.h); other paths are spelt as the file system spells
// them (UTF-8).

// Copies the file into "bilder/" under the name, replacing a file of that name. A file that already
// is that picture is left alone. False when the copy failed.
bool CopyIntoPictureFolder(const std::string& sourcePath, const std::string& name);

// Removes the picture file. A file that is not there counts as removed.
bool DeletePictureFile(const std::string& name);

} // namespace vitrino
