#include "AutoSicherung.h"

#include "Datensicherung.h"
#include "model/CObjektDatei.h"
#include "platform/BaseDirectory.h"
#include "platform/Clock.h"
#include "platform/FileCopy.h"
#include "platform/ReplaceableFileLock.h"
#include "platform/SystemCalls.h"
#include "res/MessageStyles.h"
#include "store/DiskError.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unordered_set>

namespace vitrino {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kPrefix = "vitrino-";
constexpr std::string_view kSuffix = ".dat";
constexpr std::size_t kNameLength = 27;      // vitrino-YYYYMMDD-HHMMSS.dat
constexpr std::int64_t kMinimumSpacing = 60; // seconds
// Two programs closing at once decide one after the other which copy they write and which they
// remove. A byte of the data file of its own, apart from those of the store and the merge lock.
constexpr std::int64_t kAutoBackupLockPosition = INT64_MAX - 4;
// Far longer than a copy takes; after it the copy is made all the same, for it is whole either way.
constexpr auto kLockPatience = 10s;

// The digits at text[first, first + count) as a number, or -1.
int NumberAt(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    for (const char c : text.substr(first, count)) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::chrono::year_month_day CalendarDayOf(const BackupStamp& stamp) {
    return {std::chrono::year(stamp.year), std::chrono::month(static_cast<unsigned>(stamp.month)),
            std::chrono::day(static_cast<unsigned>(stamp.day))};
}

// Seconds on a scale of their own: differences are what counts.
std::int64_t SecondsOf(const BackupStamp& stamp) {
    const std::chrono::sys_days day = CalendarDayOf(stamp);
    return std::int64_t{day.time_since_epoch().count()} * 86'400 + stamp.hour * 3'600 + stamp.minute * 60 +
           stamp.second;
}

BackupStamp StampNow() {
    const DateAndTime now = TodayAndNow();
    return {now.day.year, now.day.month, now.day.day, now.time.hour, now.time.minute, now.time.second};
}

// The name to write: that of a copy made less than a minute ago (not after now: a clock set back
// never replaces a copy it has not reached yet), else a new one.
std::string TargetName(const std::vector<AutoBackup>& backups, const BackupStamp& now) {
    const auto latest =
        std::ranges::find_if(backups, [&](const AutoBackup& backup) { return backup.stamp <= now; });
    if (latest != backups.end() && SecondsOf(now) - SecondsOf(latest->stamp) < kMinimumSpacing)
        return latest->name;
    return AutoBackupName(now);
}

// Removes the copies beyond the keep newest; written is always one of those kept.
void RemoveOldest(const std::string& written, int keep) {
    const std::string directory = AutoBackupDirectory();
    std::unordered_set<std::string> kept{written};
    for (const AutoBackup& backup : ListAutoBackups()) {
        if (static_cast<int>(kept.size()) < keep)
            kept.insert(backup.name);
        if (!kept.contains(backup.name)) // an old copy that cannot be removed does no harm: it stays
            static_cast<void>(Sys().unlink((directory + backup.name).c_str()));
    }
}

int Fail(int error, const std::string& path) {
    ShowMessage(StringId::AutoSicherungFehler, DiskErrorCauseText(static_cast<int>(CauseFromErrno(error))),
                Cp1252FromUtf8(path));
    return 0;
}

// Whether path holds a regular file itself, not a link to one.
bool IsOwnRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

bool IsFreeOrOwnRegularFile(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return !fs::exists(status) || fs::is_regular_file(status);
}

} // namespace

std::string AutoBackupDirectory() {
    return GetBaseDirectory() + "daten/sicherungen/";
}

std::string AutoBackupName(const BackupStamp& stamp) {
    char name[64];
    std::snprintf(name, sizeof name, "vitrino-%04d%02d%02d-%02d%02d%02d.dat", stamp.year, stamp.month,
                  stamp.day, stamp.hour, stamp.minute, stamp.second);
    return name;
}

std::optional<BackupStamp> StampOfAutoBackupName(std::string_view name) {
    if (name.size() != kNameLength || !name.starts_with(kPrefix) || !name.ends_with(kSuffix) ||
        name[16] != '-')
        return std::nullopt;
    const BackupStamp stamp{NumberAt(name, 8, 4),  NumberAt(name, 12, 2), NumberAt(name, 14, 2),
                            NumberAt(name, 17, 2), NumberAt(name, 19, 2), NumberAt(name, 21, 2)};
    if (stamp.year < 0 || !CalendarDayOf(stamp).ok() || stamp.hour < 0 || stamp.hour > 23 ||
        stamp.minute < 0 || stamp.minute > 59 || stamp.second < 0 || stamp.second > 59)
        return std::nullopt;
    return stamp;
}

std::string StampDateText(const BackupStamp& stamp) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", stamp.day, stamp.month, stamp.year);
    return text;
}

std::string StampTimeText(const BackupStamp& stamp) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", stamp.hour, stamp.minute, stamp.second);
    return text;
}

std::vector<AutoBackup> ListAutoBackups() {
    std::vector<AutoBackup> backups;
    std::error_code error;
    for (fs::directory_iterator entry(AutoBackupDirectory(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        const std::optional<BackupStamp> stamp = StampOfAutoBackupName(name);
        std::error_code statError;
        if (!stamp || !entry->is_regular_file(statError) || entry->is_symlink(statError))
            continue;
        const auto bytes = entry->file_size(statError);
        backups.push_back({std::move(name), *stamp, statError ? 0 : static_cast<std::int64_t>(bytes)});
    }
    std::ranges::sort(backups, std::greater<>(), &AutoBackup::stamp);
    return backups;
}

int MakeAutoBackup(int keep) {
    const std::string dataFile = g_objektDatei.GetFilePath();
    if (!IsRegularFile(dataFile))
        return 1;
    const std::string directory = AutoBackupDirectory();
    std::error_code madeError;
    fs::create_directories(directory, madeError);
    if (madeError)
        return Fail(madeError.value(), directory);
    ReplaceableFileLock lock;
    static_cast<void>(lock.Acquire(dataFile, kAutoBackupLockPosition, kLockPatience));

    const std::string name = TargetName(ListAutoBackups(), StampNow());
    const std::string target = directory + name;
    if (!IsFreeOrOwnRegularFile(target)) // a link or a pipe under our name is never written through
        return Fail(EINVAL, target);
    std::string contents;
    if (const OsResult read = ReadFileContents(dataFile, contents); !read.Ok())
        return Fail(read.Error(), dataFile);
    if (const OsResult written = ReplaceFileContents(target, contents); !written.Ok())
        return Fail(written.Error(), target);
    RemoveOldest(name, std::max(keep, 1));
    return 1;
}

int AutoSicherungWiederherstellen(std::string_view name, std::chrono::milliseconds lockPatience) {
    const std::string path = AutoBackupDirectory() + std::string(name);
    if (!StampOfAutoBackupName(name) || !IsOwnRegularFile(path)) {
        ShowMessage(StringId::AutoSicherungUnbekannt, Cp1252FromUtf8(name));
        return 0;
    }
    return RestoreDataFile(path, std::nullopt, lockPatience);
}

} // namespace vitrino
