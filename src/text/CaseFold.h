#pragma once

#include <string_view>

namespace vitrino {

// Windows-1252 letters in lower case (A-Z, the accented capitals, Š, Œ, Ž and Ÿ); other bytes as they are.
char FoldCase(char c);
// Equal without regard to case, as names, settings keys and sections are compared.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace vitrino
