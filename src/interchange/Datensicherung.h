#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vitrino {

// A directory as typed, with the separator every file name is appended to.
std::string WithTrailingSeparator(std::string_view directory);

// Where the data file as it was before the last restore or take-over is kept: one file in "daten/",
// replaced by the next of them.
std::string SafetyCopyPath();
// Copies the data file to its safety copy (nothing to do without a data file). 1, or 0 after the disk
// error was shown; the data file is never touched.
int MakeSafetyCopy();

// Whether bytes are a data file this program can read: a whole number of slots, every "Belegt" 0
// or 1, at least one used slot, and the first slots valid records.
bool IsReadableDataFile(std::string_view bytes);

// The pictures of the collector's own objects (used, "id" 0, a picture) in a data file's bytes, in
// file order, each name once. A name that could leave "bilder/" is left out.
std::vector<std::string> OwnPictures(std::string_view dataFileBytes);

// Backup: the data file and the own pictures into directory (UTF-8). Shows text 197 and returns 1;
// after a failed copy text 196 and 0 (what was copied stays).
int DatenSichern(std::string_view directory);

// Restore from directory (UTF-8). Checks the backup's data file and that its pictures are there
// before anything is changed, keeps the safety copy, copies the pictures, then replaces the data file
// as a whole and rebuilds the tally and name tables. Shows text 205 and returns 1; otherwise shows why
// and returns 0, with the data file as it was.
int DatenWiederherstellen(std::string_view directory);

} // namespace vitrino
