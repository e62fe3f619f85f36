#include "StringParts.h"

namespace vitrino::strings {
namespace {

// Command strings are "status-bar prompt\ntool-tip and toolbar button text".
constexpr StringResource kStrings[] = {
    // Frame and view titles
    {128, "Vitrino-Manager II"},
    {1025, "Hauptmenü"},
    {1026, "Admin"},
    {1027, "Serie"},
    {1028, "Listen"},
    {1029, "Statistik"},

    // Thumbnails of the object lists
    {133, "Fehler beim Erstellen der Bitmap, Bilder können nicht geladen werden."},
    {134, "Fehler beim Laden des Bildes\n%s"},

    // Edit sheets
    {135, "Figuren"},
    {136, "Fehler beim Kopieren der Datei"},
    {137,
     "Der Name der Datei enthält zuviele Zeichen. Der Dateiname darf maximal 30 Zeichen (inklusive Endung) "
     "enthalten."},
    {138, "Serie"},
    {139, "Kategorie"},
    {202, "Wollen Sie die Bildzuordnung zu dieser Figur aufheben?"},
    {203, "Soll die Bilddatei \"%s\" von der Festplatte gelöscht werden?"},

    // Category overview
    {147, "Kategorie: Alle Kategorien"},
    {148, "<strong>%s</strong><br>%s<br><br>Serienfiguren: %d    Katalogwert: %s   Ihr Wert: %s"},
    {153, "<br><strong>Vitrino-Manager II</strong><br>Aktuelle Version: %s<br>%s"},
    {154,
     "Die Kategorie kann nicht gelöscht werden, es sind noch Serien in dieser Kategorie vorhanden. Bitte "
     "löschen Sie zuerst alle Serien in dieser Kategorie."},
    {155, "Wollen Sie wirklich die Kategorie %s löschen?"},
    {156, "Die Serie kann nicht gelöscht werden, es sind noch Figuren in dieser Serie vorhanden. Bitte "
          "löschen Sie "
          "zuerst alle Figuren dieser Serie."},
    {157, "Wollen Sie wirklich die Serie %s löschen?"},
    {158, "Neue Kategorie"},
    {159, "    Neue Serie   "},
    {184, "Neue Serie"},

    // Series view
    {143, "%s\nSerie Nr.%d aus dem Jahr %04d"},
    {145,
     "Erscheinungsjahr:<tab95>%04d (Serie-Nr.%d)<br>Katalogwert:<tab95>%s<br>Anzahl Figuren:<tab95>%d<br>"
     "Anzahl Zubehör:<tab95>%d<br><br>%s"},
    {146, "<strong>%s</strong><br>Katalogwert: %s<br>Anzahl: %d<br><red>%s</red>"},
    {152, "Wollen Sie wirklich die Figur %s löschen?"},
    {185,
     "Meine Anzahl:<tab95>%d  (%d versch.)<br>Fehlende:<tab95><red>%d</red><br>Zub.+Varianten:<tab95>%d<br>"
     "Mein Gesamtwert:<tab95>%s"},
    {189, "Diese Figur ist eine vordefinierte Standardfigur. Sie können nur Objekte löschen, die Sie selbst "
          "eingegeben haben."},

    // Lists view
    {160, "%d Stück"},
    {161, "%dx doppelt"},
    {162, "zwischen %04d und %04d"},
    {163, "Gesamt: %d Figur(en)"},
    {164, "%d Figur(en)"},
    {165, "%d fehlen"},
    {166, "%d doppelt"},
    {168, "Die Textdatei wurde erfolgreich erstellt unter %s."},
    {1104, "Name der Figur"},
    {1105, "Katalogwert"},
    {1106, "Meine Anzahl"},
    {1107, "Doppelte"},
    {1108, "Fehlt"},
    {1120, "Meine Figuren"},
    {1121, "Meine doppelten Figuren"},
    {1122, "Fehlende Figuren"},
    {1123, "Alle Figuren"},

    // Statistics view
    {182,
     "<strong>Figurenstatistik aller Kategorien</strong><br>Insgesamt sind <strong>%d</strong> Serienfiguren "
     "in allen Kategorien im Programm erfasst.<br>Davon besitzen Sie zur Zeit <strong>%d</strong> "
     "verschiedene "
     "Figuren, <strong>%d</strong> davon mehrfach (doppelt). Ihnen fehlen zur Zeit noch "
     "<strong><red>%d</red></strong> Figuren."},
    {183, "Gesamt: %d Serien"},
    {1136, "Vorhanden"},
    {1137, "Doppelt"},
    {1138, "Fehlen"},
    {1144, "Serienname"},
    {1145, "Vorh."},
    {1146, "Dopp."},
    {1147, "Fehlt"},

    // Column titles of the object lists
    {1088, "Seriennr."},
    {1089, "Bezeichnung"},
    {1090, "Bezeichnung"},
    {1091, "Figuren"},
    {1094, "Katalogwert"},
    {1095, "Mein Wert"},
    {1097, "Serie/Kategorie"},

    // Commands
    {32772, "Datensätze der Datendatei anzeigen\nAdmin"},
    {32775, "Zurück\nZurück"},
    {32779, "Datensätze als VitrinoObject anzeigen\nVitrinoObject"},
    {32782, "Ausgewähltes Objekt bearbeiten\nBearbeiten"},
    {32784, "Neues Objekt anlegen\nNeu"},
    {32786, "Ausgewähltes Objekt löschen\nLöschen"},
    {32791, "Alle Katalog-IDs neu berechnen\nIDs neu berechnen"},
    {32793, "Ausgewählte Kategorie oder Serie anzeigen\nAnzeigen"},
    {32796, "Alle Kategorien anzeigen\nZurück"},
    {32802, "Ausgewählte Serie bearbeiten\nSerie bearbeiten"},
    {32803, "Standardpaket aus der Datendatei erstellen\nPaket erstellen"},
    {32808, "Eine neue Kategorie anlegen\nNeue Kategorie"},
    {32809, "Kategorie bearbeiten\nKategorie bearbeiten"},
    {32810, "Kategorie löschen\nKategorie löschen"},
    {32811, "Eine neue Serie in der angezeigten Kategorie anlegen\nNeue Serie"},
    {32814, "Listenmanager aufrufen\nListen"},
    {32815, "Statistik aller Figuren anzeigen\nStatistik"},
    {32820, "Ausgewählte Serie löschen\nSerie löschen"},
    {32824, "Eine neue Kategorie anlegen\nNeu"},
    {32825, "Ausgewählte Kategorie bearbeiten\nBearbeiten"},
    {32826, "Ausgewählte Kategorie löschen\nLöschen"},
    {32827, "Ausgewählte Kategorie anzeigen\nAnzeigen"},
    {32828, "Nach Serien und Figuren suchen\nSuchen"},
    {32833, "Liste der Figuren Ihrer Sammlung erstellen\nMeine Sammlung"},
    {32834, "Liste Ihrer doppelten Figuren erstellen\nDoppelte"},
    {32835, "Liste der Figuren erstellen, die Ihnen fehlen\nFehlen"},
    {32836, "Liste aller Figuren erstellen\nAlle Figuren"},
    {32839, "Liste drucken oder als Datei speichern\nAusgabe"},
    {32843, "Ausgabe an den Drucker\nDrucken"},
    {32844, "Liste als HTML-Seite speichern und anzeigen\nHTML-Seite"},
    {32845, "Liste als Textdatei speichern\nTextdatei"},
    {32847, "Optionen für die Ausgabe der Listen\nOptionen"},
    {32852, "Handbuch im Web-Browser öffnen\nHandbuch"},
    {32857, "Anzahl aller Figuren der Serie um eins erhöhen\nSerie +1"},
    {32858, "Anzahl aller Figuren der Serie um eins verringern\nSerie -1"},
    {32859, "Anzahl der ausgewählten Figur um eins erhöhen\nFigur +1"},
    {32860, "Anzahl der ausgewählten Figur um eins verringern\nFigur -1"},
    {32867, "Im Internet nach einer neuen Programmversion suchen\nUpdate"},
    {32869, "Testpaket aus der Datendatei erstellen\nTestpaket erstellen"},
    {32871, "Daten des Vitrino-Managers V1 übernehmen\nDatenübernahme"},
    {32885, "Datensatz direkt bearbeiten\nAdmin-Edit"},
    {32888, "Sammlungsdaten und eigene Bilder sichern\nDaten sichern"},
    {32889, "Gesicherte Daten wiederherstellen\nWiederherstellen"},
    {57664, "Programminformationen, Versionsnummer und Copyright anzeigen\nInfo"},
    {57665, "Programm beenden\nBeenden"},
    {59392, "Symbolleiste ein- oder ausblenden\nSymbolleiste ein/aus"},
    {59393, "Statusleiste ein- oder ausblenden\nStatusleiste ein/aus"},

    // Status bar
    {57345, "Bereit"},
    {59137, "UF"},
    {59138, "NUM"},
    {59139, "RF"},
};

} // namespace

std::span<const StringResource> ViewStrings() {
    return kStrings;
}

} // namespace vitrino::strings
