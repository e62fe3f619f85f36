#pragma once

#include <string_view>

namespace vitrino {

// Whether a picture name from outside (a package line) names a file directly inside "bilder/":
// no directory part, no drive, not "." or "..", no control character. Anything else could make
// a picture path point elsewhere.
bool IsPlainFileName(std::string_view name);

} // namespace vitrino
