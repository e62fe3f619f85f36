#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// Whether a picture name names a file directly inside "bilder/": no directory part, no drive, not
// "." or "..", no control character. Names from outside (a package line, a chosen file, an old
// record) are checked with it, because anything else could make a picture path point elsewhere.
bool IsPlainFileName(std::string_view name);

// The folder of the objects' pictures: base directory + "bilder/".
std::string PictureDirectory();
// Where the picture of that name lies; only meaningful for a plain file name.
std::string PicturePath(std::string_view name);
// The picture to show for an object's picture name: empty when there is none, or when the name is not
// a plain file name (a damaged record must not make a view read files elsewhere).
std::string ShownPicturePath(std::string_view name);

} // namespace vitrino
