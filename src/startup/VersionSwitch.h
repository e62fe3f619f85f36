#pragma once

#include <ostream>
#include <string_view>

// The "/version" switch, anywhere in the command line and in any case: writes the data version as
// "%d" and CR LF to release/vitrinover.htm below the maintainer's source directory and "Version %d"
// to out. When the file cannot be written nothing is written at all. Returns whether the switch was
// given; the program then ends without opening a window.
bool HandleVersionSwitch(std::string_view commandLine, std::ostream& out);
