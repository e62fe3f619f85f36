#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets, each shaped like LLVMFuzzerTestOneInput: the libFuzzer programs call one each, the
// corpus replay test calls them all. An input that breaks what a target checks aborts.
namespace vitrino::fuzz {

// Package lines through the reader: every entry has a name and a picture name inside the folder.
int PaketReaderInput(const std::uint8_t* data, std::size_t size);
// The bytes as the data file, then the pass that rebuilds the tally and name tables.
int DataFilePassInput(const std::uint8_t* data, std::size_t size);
// The bytes as an INI file: reads, then a write that reads back as written.
int IniFileInput(const std::uint8_t* data, std::size_t size);
// The bytes as a package merged into a small data file; a second merge inserts nothing.
int MergeInput(const std::uint8_t* data, std::size_t size);
// The bytes in thirds as the version-1 files, taken over twice into a small data file: the second
// take-over adds nothing, and the version-1 files stay as they were.
int TakeoverInput(const std::uint8_t* data, std::size_t size);

} // namespace vitrino::fuzz
