#pragma once

#include <filesystem>
#include <string>

namespace vitrino::bench {

// Makes a fresh temporary directory with a "daten" folder the program's base directory; returns it.
std::filesystem::path MakeTemporaryBaseDirectory();

// Makes a fresh temporary directory the program's base directory and writes the object file of a
// default-shaped synthetic collection there, once per program run; returns the file's path.
const std::string& LargeObjectFile();

} // namespace vitrino::bench
