#include "DiskError.h"

#include "platform/Messages.h"
#include "text/TextCodec.h"

#include <array>
#include <string_view>

namespace vitrino {
namespace {

// Written in UTF-8 here and converted once; the program's texts are Windows-1252.
constexpr std::array<std::string_view, 15> kCauseTexts = {
    "Keine Fehlerinformation",
    "Unbekannter Fehler",
    "Datei nicht gefunden",
    "Ungültiger Dateiname",
    "Maximale Anzahl an offenen Dateien überschritten",
    "Zugriff verweigert",
    "Ungültiges Filehandle",
    "Aktuelles Arbeitsverzeichnis kann nicht gelöscht werden",
    "Maximale Anzahl an Verzeichniseinträgen überschritten",
    "Positionszeiger konnte nicht gesetzt werden",
    "Hardwarefehler",
    "mehrere Zugriffe auf den gleichen Bereich",
    "Ein Bereich der bereits gesperrt ist, sollte noch einmal gesperrt werden",
    "Festplatte voll",
    "Zugriff hinter Dateiende",
};

} // namespace

std::string DiskErrorCauseText(int cause) {
    if (cause >= 0 && cause < static_cast<int>(kCauseTexts.size()))
        return Cp1252FromUtf8(kCauseTexts[static_cast<std::size_t>(cause)]);
    return " Diskerror : " + std::to_string(cause) + " ";
}

std::string DiskErrorMessage(FileErrorCause cause, const std::string& path) {
    // File system paths are UTF-8; the message is Windows-1252 like every text of the program.
    return "Der folgende Fehler ist aufgetreten:\n" + DiskErrorCauseText(static_cast<int>(cause)) + "\n" +
           Cp1252FromUtf8(path);
}

void ShowDiskError(FileErrorCause cause, const std::string& path) {
    ShowMessage(DiskErrorMessage(cause, path), {MessageIcon::Warning, MessageButtons::Ok, IDOK});
}

} // namespace vitrino
