/*
 * Turns stored picture names into file paths and back, and tests which names may serve as one.
 * Only ShownPicturePath tests the name itself; PicturePath and PicturePathIn join whatever they
 * are given, so the check has to come before them.
 */
#include "PictureName.h"

#include "platform/BaseDirectory.h"
#include "text/CaseFold.h"
#include "text/TextCodec.h"

#include <algorithm>

namespace vitrino {

bool IsPlainFileName(std::string_view name) {
    if (name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast, a signed char would make umlauts and other bytes from 0x80 up
        // negative, and they would be refused as control characters.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

bool IsBackupDataFileName(std::string_view name) {
    return EqualsIgnoringCase(name, kBackupDataFileName);
}

std::string PictureFileName(std::string_view name) {
    return Utf8FromCp1252(name);
}

std::optional<std::string> PictureNameOf(std::string_view fileName) {
    return ExactCp1252FromUtf8(fileName);
}

std::string PictureDirectory() {
    return GetBaseDirectory() + "bilder/";
}

std::string PicturePath(std::string_view name) {
    return PicturePathIn(PictureDirectory(), name);
}

std::string PicturePathIn(std::string_view directory, std::string_view name) {
    return std::string(directory) + PictureFileName(name);
}

std::string ShownPicturePath(std::string_view name) {
    // An empty name passes IsPlainFileName, so it is tested separately; otherwise the result would
    // be the path of the folder itself.
    return name.empty() || !IsPlainFileName(name) ? std::string() : PicturePath(name);
}

} // namespace vitrino
