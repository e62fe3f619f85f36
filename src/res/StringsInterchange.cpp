#include "StringParts.h"

namespace vitrino::strings {
namespace {

constexpr StringResource kStrings[] = {
    // Admin view
    {140, "Wollen Sie wirklich \"%s\" löschen?"},
    {141, "Achtung, alle IDs werden neu berechnet, nur verwenden falls noch kein Release draussen ist!"},

    // Merging new series
    {149, "Suche nach neuen Serien, Katalogwerte und Bilder aktualisieren..."},
    {150, "Neue Kategorien, Serien, Figuren werden eingefügt..."},
    {151, "Es wurden %d neue Kategorie(n), %d neue Serie(n) und %d neue Figur(en) eingefügt."},

    // Version-1 take-over
    {181, "Achtung, wenn Sie fortfahren werden alle eingegebenen Daten, durch die Daten des Vitrino-Managers V1 "
          "überschrieben. Die Funktion kann nicht rückgängig gemacht werden! Wollen Sie jetzt die Datenübernahme "
          "starten?"},

    // Internet update
    {174, "Update"},
    {176,
     "Es wurde ein neues Update gefunden. Klicken Sie auf OK, um das Update jetzt zu laden. Der Ladevorgang "
     "kann einige Minuten in Anspruch nehmen."},
    {178,
     "Das Update wurde erfolgreich geladen. Um das Update zu installieren wird der Vitrino-Manager jetzt "
     "beendet."},
    {179,
     "Beim Laden des Updates ist ein Fehler aufgetreten. Bitte öffnen Sie eine neue Internetverbindung und "
     "starten Sie [Update] erneut."},
    {180, "Keine neuen Updates vorhanden. Ihre Vitrino-Manager II - Version ist auf dem neusten Stand."},

    // Backup and restore
    {196, "Beim Kopieren ist ein Fehler aufgetreten. Eventuell ist das angegebene Verzeichnis nicht korrekt. "
          "Bitte "
          "geben Sie ein gültiges Verzeichnis ein und versuchen Sie es erneut."},
    {197, "%d Datei(en) wurden erfolgreich gesichert nach %s."},
    {204,
     "Fehler beim Wiederherstellen. Eine Datei konnte nicht kopiert werden. Bitte prüfen Sie, ob Sie das "
     "angegebene Verzeichnis wirklich die Datensicherung enthält."},
    {205, "%d Datei(en) wurden erfolgreich wiederhergestellt."},

    // vitrinotool
    {3100, "Aufruf: vitrinotool [-C VERZEICHNIS] [--yes] BEFEHL ...\n"
           "Befehle:\n"
           "  dump [--all]               alle belegten Plätze der Datendatei (mit --all auch die freien)\n"
           "  tallies                    die Summentabelle\n"
           "  merge [PAKET]              das Standardpaket (oder PAKET) in die Datendatei übernehmen\n"
           "  write-package [DATEI]      das Standardpaket aus der Datendatei schreiben\n"
           "  write-test-package [DATEI] das Testpaket aus der Datendatei schreiben\n"
           "  recalc-ids                 alle IDs neu berechnen\n"
           "  version                    die Datenversion und ihr Versionstext"},
    {3101, "Unbekannter Befehl \"%s\"."},
    {3102, "Falsche Argumente für \"%s\"."},
    {3103, "In das Verzeichnis \"%s\" kann nicht gewechselt werden."},
    {3104, "Das Paket \"%s\" kann nicht gelesen werden."},
    {3105, "Die Datei \"%s\" kann nicht geschrieben werden."},
    {3106,
     "Ein neuer Eintrag konnte nicht an die Datendatei angehängt werden; die Übernahme wurde abgebrochen."},
    {3107, "Die IDs wurden nicht neu berechnet."},

    // Package limits and checks
    {3110, "Das Paket wurde nicht geschrieben: Diese Einträge enthalten ein Komma, \"//\" oder einen "
           "Zeilenumbruch und würden im Paket anders gelesen, als sie geschrieben wurden:"},
    {3111, "Kategorie %d \"%s\""},
    {3112, "Serie %d \"%s\""},
    {3113, "Figur %d \"%s\""},
    {3114, "Das Paket \"%s\" ist keine gewöhnliche Datei und wird nicht gelesen."},
    {3115, "Das Paket \"%s\" ist größer als %d MB und wird nicht gelesen."},
    {3116, "Das Paket \"%s\" enthält mehr als %d Einträge und wird nicht gelesen."},
    {3117, "Die ID von %s kommt im Paket schon vorher vor; der Eintrag wird nicht übernommen."},
    {3118,
     "Die Datendatei wird gerade von einem anderen Programm aktualisiert. Die neuen Serien wurden nicht "
     "übernommen; bitte versuchen Sie es später noch einmal."},
};

} // namespace

std::span<const StringResource> InterchangeStrings() {
    return kStrings;
}

} // namespace vitrino::strings
