#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vitrino {

// The one place where the program's Windows-1252 texts enter and leave widgets. A character that
// Windows-1252 cannot hold becomes "?".
QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& text);

// File paths are kept as the file system spells them (UTF-8), never as Windows-1252 texts: a
// folder may hold letters Windows-1252 has not ("Łukasz"). Picture names become paths through
// PicturePath; a path is converted to Windows-1252 only to be shown in a text.
QString PathToQString(std::string_view path);
std::string PathFromQString(const QString& path);

} // namespace vitrino
