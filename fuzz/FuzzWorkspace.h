#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vitrino::fuzz {

// A base directory of its own (with "daten" and "paket") made the working directory, messages
// silenced; set up at the first call, removed when the program ends. Returns the directory with a
// trailing "/".
const std::string& Workspace();

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// Stops the program (the fuzzer reports it as a crash) when what a target checks does not hold.
void Require(bool condition, const char* what);

} // namespace vitrino::fuzz
