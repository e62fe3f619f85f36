#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vitrino {

// The one place where the program's Windows-1252 texts enter and leave widgets. A character that
// Windows-1252 cannot hold becomes "?".
QString ToQString(std::string_view cp1252);
std::string FromQString(const QString& text);

// A file path of the program for Qt. Paths are the base directory, as the file system spells it,
// followed by Windows-1252 names ("bilder/" + a picture name); so a base directory with letters
// beyond ASCII in it (a home folder "jürgen") still leads to the right files.
QString PathToQString(std::string_view path);

} // namespace vitrino
