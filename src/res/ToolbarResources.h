#pragma once

#include <span>
#include <string>

namespace vitrino {

// An entry of 0 in a toolbar's list is a separator.
inline constexpr int kToolbarSeparator = 0;

// A toolbar resource: its id and its buttons (command ids) and separators, left to right.
struct ToolbarResource {
    int id;
    std::span<const int> entries;
    int ownBitmapId; // the strip of button images drawn for this toolbar
};

std::span<const ToolbarResource> ToolbarResources();
const ToolbarResource* FindToolbarResource(int id);

// The button text of a command: the part of its string after the first line feed, the whole string
// when it has no line feed or begins with one, "NO TEXT" when the string table has none. Windows-1252.
std::string ToolbarButtonText(int commandId);

// Bitmap resources are PNG files compiled in under this prefix, named "bitmap<id>.png".
inline constexpr const char* kBitmapResourcePrefix = ":/res/bitmap";

} // namespace vitrino
