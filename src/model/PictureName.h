#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vitrino {

// A picture name is stored in Windows-1252 (the record field "Picture"); the file system spells the
// same name in UTF-8. Every file access to a picture, in "bilder/" or in a backup folder, goes
// through PictureFileName (PicturePath, PicturePathIn), and a chosen file's name becomes a picture name
// through PictureNameOf.

// Whether a picture name names a file directly inside "bilder/": no directory part, no drive, not
// "." or "..", no control character. Names from outside (a package line, a chosen file, an old
// record) are checked with it, because anything else could make a picture path point elsewhere.
bool IsPlainFileName(std::string_view name);

// The name a backup gives the copy of the data file. No picture may be named so, in any case: a
// backup on a stick whose file system ignores case would put the picture over the data file.
inline constexpr std::string_view kBackupDataFileName = "vitrino.dat";
bool IsBackupDataFileName(std::string_view name);

// The file system's spelling (UTF-8) of a stored picture name (Windows-1252).
std::string PictureFileName(std::string_view name);
// The picture name of a file as the file system spells it, or nothing when Windows-1252 cannot hold
// that name (it would have to be changed to be stored).
std::optional<std::string> PictureNameOf(std::string_view fileName);

// The folder of the objects' pictures: base directory + "bilder/" (UTF-8, as every path).
std::string PictureDirectory();
// Where the picture of that name lies in "bilder/", or in directory (a path ending in "/", a backup
// folder); only meaningful for a plain file name.
std::string PicturePath(std::string_view name);
std::string PicturePathIn(std::string_view directory, std::string_view name);
// The picture to show for an object's picture name: empty when there is none, or when the name is not
// a plain file name (a damaged record must not make a view read files elsewhere).
std::string ShownPicturePath(std::string_view name);

} // namespace vitrino
