#include "ToolCommands.h"

#include "interchange/Datensicherung.h"
#include "interchange/Uebernahme10.h"
#include "startup/CEinstellungsDatei.h"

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

// The restore dialog's OK: the backup in DIR replaces the data file and the own pictures.
int RestoreCommand(Arguments args, const ToolContext& context) {
    const std::string directory = DirectoryArgument(args);
    if (directory.empty())
        return WrongArguments("restore", context);
    return DatenWiederherstellen(directory) ? kExitOk : kExitFailed;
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
