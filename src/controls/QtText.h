#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vitrino {

// The one place where the program's Windows-1252 texts enter and leave widgets. A character that
// Windows-1252 cannot hold becomes "?".
QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& text);

} // namespace vitrino
