#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vitrino {

// Every stored text of the program is single-byte Windows-1252; these two convert at the edges
// (terminal, widgets, UTF-8 sources). A character Windows-1252 cannot hold becomes "?".
std::string Utf8FromCp1252(std::string_view cp1252);
std::string Cp1252FromUtf8(std::string_view utf8);
// The Windows-1252 spelling of a UTF-8 text, or nothing when the text holds a character
// Windows-1252 cannot (or is no UTF-8): where a "?" would change what the text names.
std::optional<std::string> ExactCp1252FromUtf8(std::string_view utf8);

} // namespace vitrino
