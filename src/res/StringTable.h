#pragma once

#include "StringId.h"

#include <string>
#include <string_view>

namespace vitrino {

// One entry of the string table: the id the program addresses it by, and its text in UTF-8 as
// written in the sources ("\n" is a line break).
struct StringResource {
    StringId id;
    std::string_view text;
};

// The text of a string id in Windows-1252, or empty when the table has no such id.
std::string LoadString(StringId id);
bool HasString(StringId id);

// Command strings ("status-bar prompt\nbutton text") share the table but are keyed by the command
// id itself, since commands are numbers wherever they go.
std::string LoadCommandString(int commandId);
bool HasCommandString(int commandId);

} // namespace vitrino
