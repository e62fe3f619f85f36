#pragma once

#include "DataFileLock.h"
#include "platform/OsResult.h"

#include <chrono>
#include <optional>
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
// The same without a message.
OsResult CopyToSafetyCopy();

// The pictures of the collector's own objects (used, "id" 0, a picture) in a data file's bytes, in
// file order, each name once. A name that could leave "bilder/" is left out.
std::vector<std::string> OwnPictures(std::string_view dataFileBytes);

// Removes the temporary files that writes ended early (a restore killed, the computer switched off)
// left in "daten/" and "bilder/"; a write still running keeps its own. Run at every start and
// restore.
void CleanUpAbandonedWrites();

// Backup: the data file and the own pictures into directory (UTF-8). Shows text 197 and returns 1;
// after a failed copy text 196 and 0 (what was copied stays).
int DatenSichern(std::string_view directory);

// Restore from directory (UTF-8). Holds the data file's merge lock throughout (waiting up to
// lockPatience for another merge, restore or take-over). Checks that the backup's data file is one
// of this program's (any file the store reads, refused only when it cannot be a collection, saying
// why) and that its pictures are there before anything is changed, keeps the safety copy, copies the
// pictures, then replaces the data file as a whole and rebuilds the tally and name tables (and
// forgets the steps the collector could take back). Shows text
// 205 and returns 1; otherwise shows why (text 204 for any file that cannot be read or written) and
// returns 0, with the data file as it was.
int DatenWiederherstellen(std::string_view directory,
                          std::chrono::milliseconds lockPatience = kDataFileLockPatience);
// The same for the backup's data file at backupFile (UTF-8), its pictures taken from the folder
// pictureSource; without one the pictures in "bilder/" stay as they are (a copy of the data file
// alone, as the automatic backups are).
int RestoreDataFile(const std::string& backupFile, const std::optional<std::string>& pictureSource,
                    std::chrono::milliseconds lockPatience = kDataFileLockPatience);

// The way back from the last restore or take-over: the safety copy put in place of the data file.
bool HasSafetyCopy();
// Asks whether to go back, naming the safety copy's date and time; without a safety copy says so and
// returns false.
bool ConfirmWiederherstellungRueckgaengig();
// Puts the safety copy in place as a restore puts a backup's data file (checked the same way, under
// the same lock); the data file it replaces becomes the safety copy, so that this too can be taken
// back. The pictures stay as they are. Shows the date gone back to and returns 1; otherwise shows why
// and returns 0, with the data file as it was.
int WiederherstellungRueckgaengig(std::chrono::milliseconds lockPatience = kDataFileLockPatience);

} // namespace vitrino
