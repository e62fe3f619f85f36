/*
 * Supplies the German texts of the main program's windows: titles, edit sheets, overview, series,
 * lists, statistics, undo steps and the status bar. Two kinds of row share one table: messages
 * found by StringId, and command strings made by CommandString from a numeric command id. Messages
 * with placeholders are filled in before display, while command strings are cut at their line
 * feed. ToolbarButtonText does that cutting for the toolbars, whose lists name the same command
 * ids. ViewStrings passes the whole table on as a read-only view.
 */
#include "StringParts.h"

namespace vitrino::strings {
namespace {

// Command strings are "status-bar prompt\ntool-tip and toolbar button text".
constexpr StringResource kStrings[] = {
    // Frame and view titles
    {StringId::ProgrammTitel, "Vitrino-Manager II"},
    {StringId::TitelHauptmenue, "Hauptmenü"},
    {StringId::TitelAdmin, "Admin"},
    {StringId::TitelSerie, "Serie"},
    {StringId::TitelListen, "Listen"},
    {StringId::TitelStatistik, "Statistik"},
    {StringId::KomponentenFehler,
     "Die Systemkomponenten konnten nicht initialisiert werden. Das Programm wird beendet."},

    // Thumbnails of the object lists
    {StringId::BitmapNichtErstellt, "Fehler beim Erstellen der Bitmap, Bilder können nicht geladen werden."},
    {StringId::BildNichtGeladen, "Fehler beim Laden des Bildes\n%s"},

    // Edit sheets
    {StringId::BlattTitelFiguren, "Figuren"},
    {StringId::DateiNichtKopiert, "Fehler beim Kopieren der Datei"},
    {StringId::DateinameZuLang,
     "Der Name der Datei enthält zuviele Zeichen. Der Dateiname darf maximal 30 Zeichen (inklusive Endung) "
     "enthalten."},
    {StringId::BlattTitelSerie, "Serie"},
    {StringId::BlattTitelKategorie, "Kategorie"},
    {StringId::BildzuordnungAufhebenFrage, "Wollen Sie die Bildzuordnung zu dieser Figur aufheben?"},
    {StringId::BilddateiLoeschenFrage, "Soll die Bilddatei \"%s\" von der Festplatte gelöscht werden?"},
    {StringId::FeldZahlBereich, "Bitte geben Sie im Feld „%s“ eine ganze Zahl zwischen %d und %d ein."},
    {StringId::BildnameNichtErlaubt,
     "Der Dateiname „%s“ kann nicht als Bildname verwendet werden, weil er einen Schrägstrich, einen "
     "Doppelpunkt oder ein Steuerzeichen enthält. Bitte benennen Sie die Datei um."},
    {StringId::BilddateiNichtGeloescht, "Die Bilddatei „%s“ konnte nicht gelöscht werden."},
    {StringId::BilddateiAusserhalb,
     "Die Bilddatei „%s“ liegt nicht im Ordner „bilder“ und wird deshalb nicht gelöscht."},
    {StringId::BildnameNichtSpeicherbar,
     "Der Dateiname „%s“ kann nicht als Bildname verwendet werden, weil er ein Zeichen enthält, das das "
     "Programm nicht speichern kann (hier als „?“ gezeigt). Bitte benennen Sie die Datei um."},
    {StringId::BildnameWieSicherungsdatei,
     "Der Dateiname „%s“ kann nicht als Bildname verwendet werden, weil die Datensicherung ihre Daten "
     "unter diesem Namen ablegt. Bitte benennen Sie die Datei um."},

    // Category overview
    {StringId::AlleKategorienTitel, "Kategorie: Alle Kategorien"},
    {StringId::KategorieInfo,
     "<strong>%s</strong><br>%s<br><br>Serienfiguren: %d    Katalogwert: %s   Ihr Wert: %s"},
    {StringId::VersionInfo, "<br><strong>Vitrino-Manager II</strong><br>Aktuelle Version: %s<br>%s"},
    {StringId::KategorieNichtLeer,
     "Die Kategorie kann nicht gelöscht werden, es sind noch Serien in dieser Kategorie vorhanden. Bitte "
     "löschen Sie zuerst alle Serien in dieser Kategorie."},
    {StringId::KategorieLoeschenFrage, "Wollen Sie wirklich die Kategorie %s löschen?"},
    {StringId::SerieNichtLeer,
     "Die Serie kann nicht gelöscht werden, es sind noch Figuren in dieser Serie vorhanden. Bitte "
     "löschen Sie "
     "zuerst alle Figuren dieser Serie."},
    {StringId::SerieLoeschenFrage, "Wollen Sie wirklich die Serie %s löschen?"},
    {StringId::NeueKategorie, "Neue Kategorie"},
    {StringId::NeueSerieKnopf, "    Neue Serie   "},
    {StringId::NeueSerie, "Neue Serie"},

    // Completeness of a series or category
    {StringId::Vollstaendigkeit, "%d von %d (%d %%)"},
    {StringId::VollstaendigkeitOhneFiguren, "%d von %d"},
    {StringId::SerieVollstaendigkeit, "<br>Vollständigkeit:<tab95>%s"},
    {StringId::KategorieVollstaendigkeit, "<br>Vollständigkeit: %s"},

    // Series view
    {StringId::SerieTitel, "%s\nSerie Nr.%d aus dem Jahr %04d"},
    {StringId::SerieInfo,
     "Erscheinungsjahr:<tab95>%04d (Serie-Nr.%d)<br>Katalogwert:<tab95>%s<br>Anzahl Figuren:<tab95>%d<br>"
     "Anzahl Zubehör:<tab95>%d<br><br>%s"},
    {StringId::FigurInfo, "<strong>%s</strong><br>Katalogwert: %s<br>Anzahl: %d<br><red>%s</red>"},
    {StringId::FigurLoeschenFrage, "Wollen Sie wirklich die Figur %s löschen?"},
    {StringId::SerieMeineSammlung,
     "Meine Anzahl:<tab95>%d  (%d versch.)<br>Fehlende:<tab95><red>%d</red><br>Zub.+Varianten:<tab95>%d<br>"
     "Mein Gesamtwert:<tab95>%s"},
    {StringId::AnzahlHoechstwert,
     "Eine Figur kann höchstens %d-mal gezählt werden. Diese Figuren wurden nicht weitergezählt:\n%s"},
    {StringId::NeuerEintragNichtGespeichert,
     "Der neue Eintrag konnte nicht gespeichert werden. Falls gerade ein anderes Programm die Daten "
     "bearbeitet, versuchen Sie es mit \"Wiederholen\" erneut; mit \"Abbrechen\" wird der Eintrag "
     "verworfen."},
    {StringId::StandardfigurNichtLoeschbar,
     "Diese Figur ist eine vordefinierte Standardfigur. Sie können nur Objekte löschen, die Sie selbst "
     "eingegeben haben."},

    // Lists view
    {StringId::AnzahlStueck, "%d Stück"},
    {StringId::AnzahlMalDoppelt, "%dx doppelt"},
    {StringId::ZwischenJahren, "zwischen %04d und %04d"},
    {StringId::SummeFiguren, "Gesamt: %d Figur(en)"},
    {StringId::AnzahlFiguren, "%d Figur(en)"},
    {StringId::AnzahlFehlen, "%d fehlen"},
    {StringId::AnzahlDoppelt, "%d doppelt"},
    {StringId::TextdateiErstellt, "Die Textdatei wurde erfolgreich erstellt unter %s."},
    {StringId::ListeGruppeSerie, "Serie"},
    {StringId::ListeGruppeKategorie, "Kategorie"},
    {StringId::CsvDateiErstellt, "Die CSV-Datei wurde erfolgreich erstellt unter %s."},
    {StringId::PdfDateiErstellt, "Die PDF-Datei wurde erfolgreich erstellt unter %s."},
    {StringId::ListenSpalteFigurName, "Name der Figur"},
    {StringId::ListenSpalteKatalogwert, "Katalogwert"},
    {StringId::ListenSpalteMeineAnzahl, "Meine Anzahl"},
    {StringId::ListenSpalteDoppelte, "Doppelte"},
    {StringId::ListenSpalteFehlt, "Fehlt"},
    {StringId::ListeMeineFiguren, "Meine Figuren"},
    {StringId::ListeMeineDoppelten, "Meine doppelten Figuren"},
    {StringId::ListeFehlende, "Fehlende Figuren"},
    {StringId::ListeAlleFiguren, "Alle Figuren"},

    // Statistics view
    {StringId::StatistikInfo,
     "<strong>Figurenstatistik aller Kategorien</strong><br>Insgesamt sind <strong>%d</strong> Serienfiguren "
     "in allen Kategorien im Programm erfasst.<br>Davon besitzen Sie zur Zeit <strong>%d</strong> "
     "verschiedene "
     "Figuren, <strong>%d</strong> davon mehrfach (doppelt). Ihnen fehlen zur Zeit noch "
     "<strong><red>%d</red></strong> Figuren."},
    {StringId::SummeSerien, "Gesamt: %d Serien"},
    {StringId::StatistikVorhanden, "Vorhanden"},
    {StringId::StatistikDoppelt, "Doppelt"},
    {StringId::StatistikFehlen, "Fehlen"},
    {StringId::StatistikSpalteSerienname, "Serienname"},
    {StringId::StatistikSpalteVorhanden, "Vorh."},
    {StringId::StatistikSpalteDoppelt, "Dopp."},
    {StringId::StatistikSpalteFehlt, "Fehlt"},

    // Column titles of the object lists
    {StringId::ObjektSpalteSeriennr, "Seriennr."},
    {StringId::ObjektSpalteBezeichnung, "Bezeichnung"},
    {StringId::ObjektSpalteFigurBezeichnung, "Bezeichnung"},
    {StringId::ObjektSpalteFiguren, "Figuren"},
    {StringId::ObjektSpalteKatalogwert, "Katalogwert"},
    {StringId::ObjektSpalteMeinWert, "Mein Wert"},
    {StringId::ObjektSpalteSerieKategorie, "Serie/Kategorie"},
    {StringId::ObjektSpalteVollstaendigkeit, "Vollständigkeit"},
    {StringId::SuchtextLeer, "Bitte geben Sie einen Suchbegriff ein."},
    {StringId::SuchtextZuLang, "Der Suchbegriff darf höchstens 100 Zeichen lang sein."},

    // Commands
    CommandString(32772, "Datensätze der Datendatei anzeigen\nAdmin"),
    CommandString(32775, "Zurück\nZurück"),
    CommandString(32779, "Datensätze als VitrinoObject anzeigen\nVitrinoObject"),
    CommandString(32782, "Ausgewähltes Objekt bearbeiten\nBearbeiten"),
    CommandString(32784, "Neues Objekt anlegen\nNeu"),
    CommandString(32786, "Ausgewähltes Objekt löschen\nLöschen"),
    CommandString(32791, "Alle Katalog-IDs neu berechnen\nIDs neu berechnen"),
    CommandString(32793, "Ausgewählte Kategorie oder Serie anzeigen\nAnzeigen"),
    CommandString(32796, "Alle Kategorien anzeigen\nZurück"),
    CommandString(32802, "Ausgewählte Serie bearbeiten\nSerie bearbeiten"),
    CommandString(32803, "Standardpaket aus der Datendatei erstellen\nPaket erstellen"),
    CommandString(32808, "Eine neue Kategorie anlegen\nNeue Kategorie"),
    CommandString(32809, "Kategorie bearbeiten\nKategorie bearbeiten"),
    CommandString(32810, "Kategorie löschen\nKategorie löschen"),
    CommandString(32811, "Eine neue Serie in der angezeigten Kategorie anlegen\nNeue Serie"),
    CommandString(32814, "Listenmanager aufrufen\nListen"),
    CommandString(32815, "Statistik aller Figuren anzeigen\nStatistik"),
    CommandString(32820, "Ausgewählte Serie löschen\nSerie löschen"),
    CommandString(32824, "Eine neue Kategorie anlegen\nNeu"),
    CommandString(32825, "Ausgewählte Kategorie bearbeiten\nBearbeiten"),
    CommandString(32826, "Ausgewählte Kategorie löschen\nLöschen"),
    CommandString(32827, "Ausgewählte Kategorie anzeigen\nAnzeigen"),
    CommandString(32828, "Nach Serien und Figuren suchen\nSuchen"),
    CommandString(32833, "Liste der Figuren Ihrer Sammlung erstellen\nMeine Sammlung"),
    CommandString(32834, "Liste Ihrer doppelten Figuren erstellen\nDoppelte"),
    CommandString(32835, "Liste der Figuren erstellen, die Ihnen fehlen\nFehlen"),
    CommandString(32836, "Liste aller Figuren erstellen\nAlle Figuren"),
    CommandString(32839, "Liste drucken oder als Datei speichern\nAusgabe"),
    CommandString(32843, "Ausgabe an den Drucker\nDrucken"),
    CommandString(32844, "Liste als HTML-Seite speichern und anzeigen\nHTML-Seite"),
    CommandString(32845, "Liste als Textdatei speichern\nTextdatei"),
    CommandString(3690, "Liste als CSV-Datei (UTF-8) für Tabellenkalkulationen speichern\nCSV (UTF-8)"),
    CommandString(3691, "Liste als PDF-Datei speichern, Seite für Seite wie gedruckt\nAls PDF speichern"),
    CommandString(32847, "Optionen für die Ausgabe der Listen\nOptionen"),
    CommandString(3640, "Die Listen eines Tauschpartners mit Ihrer Sammlung vergleichen\nTauschpartner"),
    CommandString(32852, "Handbuch im Web-Browser öffnen\nHandbuch"),
    CommandString(32857, "Anzahl aller Figuren der Serie um eins erhöhen\nSerie +1"),
    CommandString(32858, "Anzahl aller Figuren der Serie um eins verringern\nSerie -1"),
    CommandString(32859, "Anzahl der ausgewählten Figur um eins erhöhen\nFigur +1"),
    CommandString(32860, "Anzahl der ausgewählten Figur um eins verringern\nFigur -1"),
    CommandString(32867, "Im Internet nach einer neuen Programmversion suchen\nUpdate"),
    CommandString(32869, "Testpaket aus der Datendatei erstellen\nTestpaket erstellen"),
    CommandString(32871, "Daten des Vitrino-Managers V1 übernehmen\nDatenübernahme"),
    CommandString(32885, "Datensatz direkt bearbeiten\nAdmin-Edit"),
    CommandString(32888, "Sammlungsdaten und eigene Bilder sichern\nDaten sichern"),
    CommandString(32889, "Gesicherte Daten wiederherstellen\nWiederherstellen"),
    CommandString(3770, "Die automatischen Sicherungen beim Beenden ansehen und eine wiederherstellen\n"
                        "Automatische Sicherungen"),
    CommandString(57664, "Programminformationen, Versionsnummer und Copyright anzeigen\nInfo"),
    CommandString(57665, "Programm beenden\nBeenden"),
    CommandString(59392, "Symbolleiste ein- oder ausblenden\nSymbolleiste ein/aus"),
    CommandString(59393, "Statusleiste ein- oder ausblenden\nStatusleiste ein/aus"),
    CommandString(3500, "Kleine Symbole in den Symbollisten anzeigen\nKlein"),
    CommandString(3501, "Mittelgroße Symbole in den Symbollisten anzeigen\nMittel"),
    CommandString(3502, "Große Symbole in den Symbollisten anzeigen\nGroß"),
    CommandString(3730, "Den letzten Schritt rückgängig machen\nRückgängig"),
    CommandString(3731, "Den zuletzt rückgängig gemachten Schritt wiederholen\nWiederholen"),
    CommandString(3732, "Die Daten auf den Stand vor der letzten Wiederherstellung oder Datenübernahme "
                        "zurücksetzen\nWiederherstellung rückgängig"),

    // Undo and redo
    {StringId::RueckgaengigStatus, "Rückgängig: %s"},
    {StringId::WiederholenStatus, "Wiederholen: %s"},
    {StringId::RueckgaengigFremdeAenderung,
     "\"%s\" kann nicht rückgängig gemacht werden: Ein anderes Programm hat diese Daten inzwischen geändert. "
     "Damit seine Änderung erhalten bleibt, wurde nichts verändert. Die bisherigen Schritte können nicht "
     "mehr rückgängig gemacht werden."},
    {StringId::WiederholenFremdeAenderung,
     "\"%s\" kann nicht wiederholt werden: Ein anderes Programm hat diese Daten inzwischen geändert. Damit "
     "seine Änderung erhalten bleibt, wurde nichts verändert. Die bisherigen Schritte können nicht mehr "
     "rückgängig gemacht oder wiederholt werden."},
    {StringId::RueckgaengigDatendateiBelegt,
     "Die Datendatei ist gerade von einem anderen Programm gesperrt. Es wurde nichts verändert; bitte "
     "versuchen Sie es gleich noch einmal."},
    {StringId::SchrittFigurPlus, "Figur +1"},
    {StringId::SchrittFigurMinus, "Figur -1"},
    {StringId::SchrittAlleFigurenPlus, "Alle Figuren +1"},
    {StringId::SchrittAlleFigurenMinus, "Alle Figuren -1"},
    {StringId::SchrittNeueFigur, "Neue Figur"},
    {StringId::SchrittFigurBearbeiten, "Figur bearbeiten"},
    {StringId::SchrittFigurVerschieben, "Figur verschieben"},
    {StringId::SchrittFigurLoeschen, "Figur löschen"},
    {StringId::SchrittNeueSerie, "Neue Serie"},
    {StringId::SchrittSerieBearbeiten, "Serie bearbeiten"},
    {StringId::SchrittSerieVerschieben, "Serie verschieben"},
    {StringId::SchrittSerieLoeschen, "Serie löschen"},
    {StringId::SchrittNeueKategorie, "Neue Kategorie"},
    {StringId::SchrittKategorieBearbeiten, "Kategorie bearbeiten"},
    {StringId::SchrittKategorieLoeschen, "Kategorie löschen"},

    // Status bar
    {StringId::StatusBereit, "Bereit"},
    {StringId::StatusUmschaltFest, "UF"},
    {StringId::StatusNum, "NUM"},
    {StringId::StatusRollenFest, "RF"},
};

} // namespace

// A command row must keep its line feed, since the part behind it becomes the button text: 32784
// holds "Neues Objekt anlegen\nNeu" and gives a button "Neu". Commands with the same prompt may
// differ there, as 32808 and 32824 do with "Neue Kategorie" and "Neu". A new toolbar button needs
// a row with its command id, or it will read "NO TEXT". Equal words under several ids, such as
// "Serie" for a view title, a sheet title and a list group, are separate rows, so changing one
// leaves the others as they are.
std::span<const StringResource> ViewStrings() {
    // The rows behind this span hold format strings whose details matter to callers. A doubled
    // percent sign prints one: Vollstaendigkeit filled with 3, 4 and 75 reads "3 von 4 (75 %)",
    // while VollstaendigkeitOhneFiguren leaves the percentage out and takes two numbers. Years use
    // four digits with leading zeros, so 95 would appear as 0095. StatistikInfo takes four numbers
    // in the order recorded, owned, duplicate, missing. The tab95 and red tags are part of the
    // text and not standard HTML, so an edit must keep them spelled exactly as they are.
    return kStrings;
}

} // namespace vitrino::strings
