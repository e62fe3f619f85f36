#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// Every stored text of the program is single-byte Windows-1252; these two convert at the edges
// (terminal, widgets, UTF-8 sources). A character Windows-1252 cannot hold becomes "?".
std::string Utf8FromCp1252(std::string_view cp1252);
std::string Cp1252FromUtf8(std::string_view utf8);

} // namespace vitrino
