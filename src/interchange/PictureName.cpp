/*
 * Checks a file name byte by byte, without touching the disk.
 */
#include "PictureName.h"

#include <algorithm>

namespace vitrino {

bool IsPlainFileName(std::string_view name) {
    if (name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Unsigned, so that bytes from 0x80 up, negative as signed char, do not count as control
        // characters.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

} // namespace vitrino
