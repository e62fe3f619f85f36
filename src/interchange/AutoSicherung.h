#pragma once

#include "DataFileLock.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrino {

// When an automatic backup was made, in the local time of the program's clock, as its name says.
struct BackupStamp {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const BackupStamp&) const = default;
};

// One automatic backup: a copy of the data file in "daten/sicherungen/".
struct AutoBackup {
    std::string name; // "vitrino-YYYYMMDD-HHMMSS.dat"
    BackupStamp stamp;
    std::int64_t bytes = 0;
};

// base directory + "daten/sicherungen/"
std::string AutoBackupDirectory();
// Do not change the form: the names are how the backups are found and ordered again.
std::string AutoBackupName(const BackupStamp& stamp);
// The stamp of a name of that form; nothing for any other name (one with a folder in it, say).
std::optional<BackupStamp> StampOfAutoBackupName(std::string_view name);
// "05.03.2024" and "14:03:07", as the collector reads them.
std::string StampDateText(const BackupStamp& stamp);
std::string StampTimeText(const BackupStamp& stamp);

// The automatic backups, newest first: the regular files named as above. Anything else there (a
// file of the collector's, a link or a pipe named like a backup) is none of them and stays untouched.
std::vector<AutoBackup> ListAutoBackups();

// Copies the data file into "daten/sicherungen/" (made when missing) under the clock's time, written
// aside and renamed into place, and removes the oldest copies beyond the keep newest; the one just
// written is always kept. At most one copy a minute: a copy younger than that is replaced under its
// own name instead. Shows why when the copy cannot be made and returns 0: nothing half-written is
// left then, and the older copies are as they were. Without a data file there is nothing to copy.
int MakeAutoBackup(int keep);

// Restores the automatic backup of that name through the restore of a backup's data file (its
// checks, lock and safety copy; the pictures stay as they are). A name that is not one of the
// automatic backups' (a path, "..", a link or a pipe) is refused with a message. 1 when restored.
int AutoSicherungWiederherstellen(std::string_view name,
                                  std::chrono::milliseconds lockPatience = kDataFileLockPatience);

} // namespace vitrino
