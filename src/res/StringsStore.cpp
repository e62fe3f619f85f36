#include "StringParts.h"

namespace vitrino::strings {
namespace {

constexpr StringResource kStrings[] = {
    // Disk errors: the message with the cause's text and the file's path, then the causes by code
    {StringId::DiskFehlerMeldung, "Der folgende Fehler ist aufgetreten:\n%s\n%s"},
    {StringId::DiskFehlerKeineInformation, "Keine Fehlerinformation"},
    {StringId::DiskFehlerUnbekannt, "Unbekannter Fehler"},
    {StringId::DiskFehlerDateiNichtGefunden, "Datei nicht gefunden"},
    {StringId::DiskFehlerUngueltigerDateiname, "Ungültiger Dateiname"},
    {StringId::DiskFehlerZuVieleOffeneDateien, "Maximale Anzahl an offenen Dateien überschritten"},
    {StringId::DiskFehlerZugriffVerweigert, "Zugriff verweigert"},
    {StringId::DiskFehlerUngueltigesFilehandle, "Ungültiges Filehandle"},
    {StringId::DiskFehlerArbeitsverzeichnisLoeschen,
     "Aktuelles Arbeitsverzeichnis kann nicht gelöscht werden"},
    {StringId::DiskFehlerVerzeichnisVoll, "Maximale Anzahl an Verzeichniseinträgen überschritten"},
    {StringId::DiskFehlerPositionierung, "Positionszeiger konnte nicht gesetzt werden"},
    {StringId::DiskFehlerHardware, "Hardwarefehler"},
    {StringId::DiskFehlerMehrfachzugriff, "mehrere Zugriffe auf den gleichen Bereich"},
    {StringId::DiskFehlerBereichGesperrt,
     "Ein Bereich der bereits gesperrt ist, sollte noch einmal gesperrt werden"},
    {StringId::DiskFehlerFestplatteVoll, "Festplatte voll"},
    {StringId::DiskFehlerHinterDateiende, "Zugriff hinter Dateiende"},
    {StringId::DiskFehlerNummer, " Diskerror : %d "},

    // A record class that writes another size than its file expects
    {StringId::KeineNummerFrei,
     "In der Datei %s ist keine neue Nummer mehr frei. Der neue Eintrag wurde nicht angelegt."},
    {StringId::ControlSizeWarnung,
     "WARNUNG!!\nControlSize stimmt nicht überein.\nSize=%lu ControlSize=%lu\nDaten "
     "können beschädigt werden!!Datei %s"},

    // A file replaced at its path while it was held open (a restore in another program)
    {StringId::DatendateiErsetzt,
     "Die Datei %s wurde während der Arbeit durch eine andere ersetzt, zum Beispiel beim Wiederherstellen "
     "einer Datensicherung. In die ersetzte Datei wird nichts mehr geschrieben."},
};

} // namespace

std::span<const StringResource> StoreStrings() {
    return kStrings;
}

} // namespace vitrino::strings
