#include "ToolCommands.h"

#include "interchange/AutoSicherung.h"
#include "interchange/Datensicherung.h"
#include "interchange/Uebernahme10.h"
#include "startup/CEinstellungsDatei.h"

#include <cstdio>

namespace vitrino::tool {
namespace {

// The one argument of a command that takes a directory; empty when it has none.
std::string DirectoryArgument(Arguments args) {
    return args.size() == 1 ? args[0] : std::string();
}

int WrongArguments(std::string_view command, const ToolContext& context) {
    context.Fail(StringId::ToolFalscheArgumente, command);
    return kExitUsage;
}

} // namespace

// The backup dialog's OK: the data file and the own pictures into DIR, remembered as the setting
// "Backup" when it worked.
int BackupCommand(Arguments args, const ToolContext& context) {
    const std::string directory = DirectoryArgument(args);
    if (directory.empty())
        return WrongArguments("backup", context);
    if (!DatenSichern(directory))
        return kExitFailed;
    CEinstellungsDatei().Set(settings::Backup, WithTrailingSeparator(directory));
    return kExitOk;
}

// The restore dialog's OK: the backup in DIR replaces the data file and the own pictures. With
// "--auto NAME" the automatic backup of that name (its file name in "daten/sicherungen/") replaces the
// data file, as the dialog of the automatic backups does; an option, so that a directory is never
// taken for a backup's name.
int RestoreCommand(Arguments args, const ToolContext& context) {
    if (args.size() == 2 && args[0] == "--auto")
        return AutoSicherungWiederherstellen(args[1]) ? kExitOk : kExitFailed;
    const std::string directory = DirectoryArgument(args);
    if (directory.empty() || directory == "--auto")
        return WrongArguments("restore", context);
    return DatenWiederherstellen(directory) ? kExitOk : kExitFailed;
}

// The automatic backups, newest first: file name, date and time (sortable), size in bytes.
int BackupsCommand(Arguments args, const ToolContext& context) {
    if (!args.empty())
        return WrongArguments("backups", context);
    context.PrintRow({"Name", "Datum", "Bytes"});
    for (const AutoBackup& backup : ListAutoBackups()) {
        const BackupStamp& stamp = backup.stamp;
        char date[32];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d:%02d", stamp.year, stamp.month, stamp.day,
                      stamp.hour, stamp.minute, stamp.second);
        context.PrintRow({backup.name, date, std::to_string(backup.bytes)});
    }
    return kExitOk;
}

// The overview's "Letzte Wiederherstellung/Übernahme rückgängig machen…": the safety copy back in
// place of the data file, after the question (declined unless --yes).
int UndoRestoreCommand(Arguments args, const ToolContext& context) {
    if (!args.empty())
        return WrongArguments("undo-restore", context);
    if (!ConfirmWiederherstellungRueckgaengig())
        return kExitFailed;
    return WiederherstellungRueckgaengig() ? kExitOk : kExitFailed;
}

// The take-over from the version-1 program in DIR, after the main view's warning (declined unless
// --yes).
int TakeoverCommand(Arguments args, const ToolContext& context) {
    const std::string directory = DirectoryArgument(args);
    if (directory.empty())
        return WrongArguments("takeover", context);
    if (!ConfirmDatenuebernahme())
        return kExitFailed;
    return Datenuebernahme(directory) ? kExitOk : kExitFailed;
}

} // namespace vitrino::tool
