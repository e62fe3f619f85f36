#include "PictureName.h"

#include "platform/BaseDirectory.h"

#include <algorithm>

namespace vitrino {

bool IsPlainFileName(std::string_view name) {
    if (name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

std::string PictureDirectory() {
    return GetBaseDirectory() + "bilder/";
}

std::string PicturePath(std::string_view name) {
    return PictureDirectory().append(name);
}

std::string ShownPicturePath(std::string_view name) {
    return name.empty() || !IsPlainFileName(name) ? std::string() : PicturePath(name);
}

} // namespace vitrino
