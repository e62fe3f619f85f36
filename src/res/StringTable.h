#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// One entry of the string table: the numeric id the program addresses it by, and its text in UTF-8
// as written in the sources ("\n" is a line break).
struct StringResource {
    int id;
    std::string_view text;
};

// The text of a string id in Windows-1252, or empty when the table has no such id.
std::string LoadString(int id);
bool HasString(int id);

} // namespace vitrino
