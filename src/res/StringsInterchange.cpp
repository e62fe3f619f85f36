/*
 * Supplies the texts for exchanging data with the outside: merging packages, the version-1
 * take-over, the internet update, backup and restore, the command-line tool and the comparison
 * with a trade partner's lists. It is pure constant data in one table, which InterchangeStrings
 * hands to AllParts; the lookup in StringTable.cpp merges it with the other parts and converts a
 * text to Windows-1252 when it is loaded. Many texts are format patterns whose placeholders must
 * agree with the values their callers pass, so a change of wording here can call for a change
 * there.
 */
#include "StringParts.h"

namespace vitrino::strings {
namespace {

// Placeholders are positional and typed: SicherungUnbekannteArt takes a file name, a record number
// and a kind, while SicherungFertig takes the number first and the directory second. Rewording
// must keep their order and types, or the callers must change too. Adjacent literals are joined
// without a separator, so each piece carries its own blank at the break. In ToolAufruf the
// descriptions start in column 30: "write-test-package [DATEI]" ends in column 28 and leaves one
// blank, so a longer syntax gets its description on a line of its own. Use only letters that
// Windows-1252 has; „ and “ are among them.
constexpr StringResource kStrings[] = {
    // Admin view
    {StringId::AdminLoeschenFrage, "Wollen Sie wirklich \"%s\" löschen?"},
    {StringId::IdsNeuBerechnenWarnung,
     "Achtung, alle IDs werden neu berechnet, nur verwenden falls noch kein Release draussen ist!"},
    {StringId::AdminFertig, "ready"}, // English, as it always was: only the maintainer sees it

    // Merging new series
    {StringId::SucheNeueSerien, "Suche nach neuen Serien, Katalogwerte und Bilder aktualisieren..."},
    {StringId::NeueSerienEinfuegen, "Neue Kategorien, Serien, Figuren werden eingefügt..."},
    {StringId::NeueSerienEingefuegt,
     "Es wurden %d neue Kategorie(n), %d neue Serie(n) und %d neue Figur(en) eingefügt."},
    {StringId::NeueSerienAbgebrochen,
     "Das Einfügen wurde abgebrochen: Ein Eintrag konnte nicht an die Datendatei angehängt werden (sie ist "
     "von einem anderen Programm belegt oder nicht beschreibbar). Bis dahin wurden %d neue Kategorie(n), %d "
     "neue Serie(n) und %d neue Figur(en) eingefügt; die übrigen werden beim nächsten Abgleich eingefügt."},
    {StringId::DatendateiNichtGanzGelesen,
     "Die Datendatei konnte nicht vollständig gelesen werden. Damit nichts doppelt angelegt wird, wurde "
     "nichts eingefügt; bitte versuchen Sie es später noch einmal."},
    {StringId::WiederholteIdsUebersprungen, "%d Einträge mit wiederholter ID übersprungen:"},
    {StringId::WeitereEintraege, "... und %d weitere"},

    // Version-1 take-over
    {StringId::DatenuebernahmeWarnung,
     "Achtung, wenn Sie fortfahren werden alle eingegebenen Daten, durch die Daten des Vitrino-Managers V1 "
     "überschrieben. Die Funktion kann nicht rückgängig gemacht werden! Wollen Sie jetzt die Datenübernahme "
     "starten?"},

    // Internet update
    {StringId::UpdateBefehl, "Update"},
    {StringId::UpdateGefundenFrage,
     "Es wurde ein neues Update gefunden. Klicken Sie auf OK, um das Update jetzt zu laden. Der Ladevorgang "
     "kann einige Minuten in Anspruch nehmen."},
    {StringId::UpdateGeladen,
     "Das Update wurde erfolgreich geladen. Um das Update zu installieren wird der Vitrino-Manager jetzt "
     "beendet."},
    {StringId::UpdateLadefehler,
     "Beim Laden des Updates ist ein Fehler aufgetreten. Bitte öffnen Sie eine neue Internetverbindung und "
     "starten Sie [Update] erneut."},
    {StringId::KeinUpdateVorhanden,
     "Keine neuen Updates vorhanden. Ihre Vitrino-Manager II - Version ist auf dem neusten Stand."},
    {StringId::UpdateNichtEingerichtet,
     "Das Internetupdate ist in dieser Ausgabe des Vitrino-Manager II nicht eingerichtet. Neue Versionen "
     "installieren Sie bitte mit dem Setup-Programm, das Sie mit dem Vitrino-Manager II erhalten haben."},

    // Backup and restore
    {StringId::SicherungKopierfehler,
     "Beim Kopieren ist ein Fehler aufgetreten. Eventuell ist das angegebene Verzeichnis nicht korrekt. "
     "Bitte "
     "geben Sie ein gültiges Verzeichnis ein und versuchen Sie es erneut."},
    {StringId::SicherungFertig, "%d Datei(en) wurden erfolgreich gesichert nach %s."},
    {StringId::WiederherstellungFehler,
     "Fehler beim Wiederherstellen. Eine Datei konnte nicht kopiert werden. Bitte prüfen Sie, ob Sie das "
     "angegebene Verzeichnis wirklich die Datensicherung enthält."},
    {StringId::WiederherstellungFertig, "%d Datei(en) wurden erfolgreich wiederhergestellt."},
    {StringId::SicherungLeer,
     "Die Datei \"%s\" ist leer: Sie enthält keine Daten, die wiederhergestellt werden könnten. Es wurde "
     "nichts verändert."},
    {StringId::SicherungOhneDatensatz,
     "Die Datei \"%s\" ist keine Datensicherung dieses Programms: Keiner ihrer Datensätze ist als belegt "
     "oder frei gekennzeichnet. Es wurde nichts verändert."},
    {StringId::SicherungUnbekannteArt,
     "Die Datei \"%s\" ist keine Datensicherung dieses Programms: Ihr %d. Datensatz ist ein Objekt der "
     "unbekannten Art %d. Es wurde nichts verändert."},
    {StringId::SicherheitskopieZurueckFrage,
     "Wollen Sie die letzte Wiederherstellung bzw. Datenübernahme rückgängig machen? Die Daten werden auf "
     "den Stand vom %s zurückgesetzt, den die Sicherheitskopie enthält. Was Sie seitdem geändert haben, "
     "geht dabei verloren; der jetzige Stand wird als neue Sicherheitskopie aufbewahrt."},
    {StringId::SicherheitskopieZurueckFertig, "Die Daten wurden auf den Stand vom %s zurückgesetzt."},
    {StringId::KeineSicherheitskopie,
     "Es gibt keine Sicherheitskopie \"%s\": Es wurde noch keine Wiederherstellung und keine "
     "Datenübernahme ausgeführt, die rückgängig gemacht werden könnte."},
    {StringId::WiederherstellungDatendateiBelegt,
     "Die Datendatei wird gerade von einem anderen Programm aktualisiert. Es wurde nichts wiederhergestellt; "
     "bitte versuchen Sie es später noch einmal."},
    {StringId::UebernahmeDatendateiBelegt,
     "Die Datendatei wird gerade von einem anderen Programm aktualisiert. Es wurden keine Daten übernommen; "
     "bitte versuchen Sie es später noch einmal."},
    {StringId::AusgabeKeineDatei,
     "\"%s\" ist keine gewöhnliche Datei, sondern ein Verzeichnis, ein Gerät oder eine Pipe, und wird nicht "
     "überschrieben. Bitte wählen Sie einen anderen Dateinamen."},
    {StringId::EinstellungenKeineDatei,
     "Die Einstellungsdatei \"%s\" ist keine gewöhnliche Datei. Die Einstellungen werden weder gelesen "
     "noch gespeichert."},
    {StringId::BildWieSicherungsdatei,
     "Das Bild „%s“ wurde nicht kopiert, weil die Datensicherung unter diesem Namen ihre Daten ablegt. "
     "Bitte geben Sie der Bilddatei einen anderen Namen und wählen Sie sie neu aus."},
    {StringId::AutoSicherungFehler,
     "Die automatische Sicherung der Daten konnte beim Beenden nicht angelegt werden.\n%s\n%s\nDie "
     "älteren automatischen Sicherungen sind unverändert erhalten."},
    {StringId::AutoSicherungWiederherstellenFrage,
     "Möchten Sie die automatische Sicherung vom %s, %s Uhr wiederherstellen?\nAlle Daten im Programm "
     "werden dabei durch die gesicherten Daten ersetzt. Die jetzigen Daten werden vorher als "
     "Sicherheitskopie „vitrino-sicherheitskopie.dat“ im Ordner „daten“ aufbewahrt."},
    {StringId::AutoSicherungUnbekannt,
     "„%s“ ist keine automatische Sicherung im Ordner „daten/sicherungen“. Es wurde nichts verändert."},
    {StringId::AutoSicherungSpalteDatum, "Datum"},
    {StringId::AutoSicherungSpalteUhrzeit, "Uhrzeit"},
    {StringId::AutoSicherungSpalteGroesse, "Größe"},
    {StringId::AutoSicherungGroesse, "%d KB"},
    {StringId::UebernahmeVerzeichnisFehlt,
     "Das Verzeichnis \"%s\" gibt es nicht. Es wurden keine Daten übernommen."},
    {StringId::UebernahmeKeineDaten,
     "Im Verzeichnis \"%s\" liegen keine Daten des Vitrino-Managers (kateg.dat, serien.dat, figuren.dat). "
     "Es wurden keine Daten übernommen."},
    {StringId::UebernahmeFertig,
     "Die Datenübernahme ist beendet: %d Kategorie(n), %d Serie(n) und %d Figur(en) wurden neu angelegt, "
     "bei %d Figur(en) wurde die Anzahl übernommen."},
    {StringId::UebernahmeAbgebrochen,
     "Die Datenübernahme wurde abgebrochen: Die Datendatei konnte nicht geschrieben werden (sie ist von "
     "einem anderen Programm belegt oder nicht beschreibbar). Bis dahin wurden %d Kategorie(n), %d "
     "Serie(n) und %d Figur(en) neu angelegt, bei %d Figur(en) wurde die Anzahl übernommen."},
    {StringId::UebernahmeDateiZuGross,
     "Die Datei \"%s\" ist größer als %d MB und kann keine Datei des Vitrino-Managers sein. Es wurden "
     "keine Daten übernommen."},

    // vitrinotool
    {StringId::ToolAufruf,
     "Aufruf: vitrinotool [-C VERZEICHNIS] [--yes] BEFEHL ...\n"
     "Befehle:\n"
     "  dump [--all]               alle belegten Plätze der Datendatei (mit --all auch die freien)\n"
     "  tallies                    die Summentabelle\n"
     "  merge [PAKET]              das Standardpaket (oder PAKET) in die Datendatei übernehmen\n"
     "  write-package [DATEI]      das Standardpaket aus der Datendatei schreiben\n"
     "  write-test-package [DATEI] das Testpaket aus der Datendatei schreiben\n"
     "  recalc-ids                 alle IDs neu berechnen\n"
     "  register VERZEICHNIS       die Installation in VERZEICHNIS eintragen, falls noch keine eingetragen "
     "ist\n"
     "  search TEXT                Serien und Figuren suchen wie der Suchdialog\n"
     "  list [--kind 0|1|2|3] [--category NUMMER] [--from JAHR] [--to JAHR] [--variants] [--count-x]\n"
     "       [--doubles-x] [--html DATEI | --text DATEI | --csv DATEI | --pdf DATEI]\n"
     "                             die Liste der Listenansicht (Vorgaben aus den Einstellungen)\n"
     "  stats [--html DATEI | --text DATEI | --csv DATEI | --pdf DATEI]\n"
     "                             die Figurenstatistik aller Kategorien\n"
     "  stats --completeness       die Vollständigkeit jeder Serie (vorhandene von allen Serienfiguren)\n"
     "  trade [--doubles|--missing] DATEI [[--doubles|--missing] DATEI] [--get|--give]\n"
     "       [--html DATEI | --text DATEI | --csv DATEI | --pdf DATEI]\n"
     "                             die Listen eines Tauschpartners mit der Sammlung vergleichen\n"
     "  backup VERZEICHNIS         die Datendatei und die eigenen Bilder nach VERZEICHNIS sichern\n"
     "  restore VERZEICHNIS        die Datensicherung aus VERZEICHNIS wiederherstellen\n"
     "  restore --auto NAME        die automatische Sicherung NAME aus daten/sicherungen wiederherstellen\n"
     "  backups                    die automatischen Sicherungen (Name, Datum, Größe in Bytes)\n"
     "  takeover VERZEICHNIS       die Daten des Vitrino-Managers V1 aus VERZEICHNIS übernehmen\n"
     "  undo-restore               die letzte Wiederherstellung oder Datenübernahme rückgängig machen\n"
     "  version                    die Datenversion und ihr Versionstext"},
    {StringId::ToolUnbekannterBefehl, "Unbekannter Befehl \"%s\"."},
    {StringId::ToolFalscheArgumente, "Falsche Argumente für \"%s\"."},
    {StringId::ToolVerzeichnisNichtGewechselt, "In das Verzeichnis \"%s\" kann nicht gewechselt werden."},
    {StringId::ToolPaketNichtGelesen, "Das Paket \"%s\" kann nicht gelesen werden."},
    {StringId::DateiNichtGeschrieben, "Die Datei \"%s\" kann nicht geschrieben werden."},
    {StringId::ToolIdsNichtNeuBerechnet, "Die IDs wurden nicht neu berechnet."},
    {StringId::ToolKeinVerzeichnis, "\"%s\" ist kein Verzeichnis."},

    // Package limits and checks
    {StringId::PaketTexteNichtSchreibbar,
     "Das Paket wurde nicht geschrieben: Diese Einträge enthalten ein Komma, \"//\" oder einen "
     "Zeilenumbruch und würden im Paket anders gelesen, als sie geschrieben wurden:"},
    {StringId::PaketEintragKategorie, "Kategorie %d \"%s\""},
    {StringId::PaketEintragSerie, "Serie %d \"%s\""},
    {StringId::PaketEintragFigur, "Figur %d \"%s\""},
    {StringId::PaketKeineDatei, "Das Paket \"%s\" ist keine gewöhnliche Datei und wird nicht gelesen."},
    {StringId::PaketZuGross, "Das Paket \"%s\" ist größer als %d MB und wird nicht gelesen."},
    {StringId::PaketZuVieleEintraege,
     "Das Paket \"%s\" enthält mehr als %d Einträge und wird nicht gelesen."},
    {StringId::PaketIdWiederholt,
     "Die ID von %s kommt im Paket schon vorher vor; der Eintrag wird nicht übernommen."},
    {StringId::DatendateiWirdAktualisiert,
     "Die Datendatei wird gerade von einem anderen Programm aktualisiert. Die neuen Serien wurden nicht "
     "übernommen; bitte versuchen Sie es später noch einmal."},

    // Trade matching
    {StringId::PartnerKeineListe,
     "Die Datei „%s“ ist keine Figurenliste des Vitrino-Managers. Bitte wählen Sie eine Liste, die Ihr "
     "Tauschpartner in der Listenansicht als Textdatei oder HTML-Seite gespeichert hat."},
    {StringId::PartnerZeileBeschaedigt,
     "Die Liste „%s“ ist in Zeile %d beschädigt und kann nicht verglichen werden."},
    {StringId::PartnerKodierung,
     "Die Datei „%s“ ist in einer Zeichenkodierung gespeichert, die das Programm nicht lesen kann (zum "
     "Beispiel UTF-16). Bitte lassen Sie die Liste als Windows-1252 oder UTF-8 speichern."},
    {StringId::PartnerZuGross, "Die Datei „%s“ ist größer als %d MB und wird nicht gelesen."},
    {StringId::PartnerKeineDatei,
     "„%s“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) und wird nicht "
     "gelesen."},
    {StringId::PartnerNichtLesbar, "Die Datei „%s“ konnte nicht gelesen werden:\n%s"},
    {StringId::PartnerKeineListeGewaehlt, "Bitte wählen Sie mindestens eine Liste Ihres Tauschpartners."},
    {StringId::TauschBekommen, "Das kann ich bekommen"},
    {StringId::TauschGeben, "Das kann ich geben"},
    {StringId::TauschTitel, " Tausch mit %s\n%s"},
    {StringId::TauschDateienUnd, "%s und %s"},
    {StringId::TauschSpalteBeimPartner, "Beim Partner"},
    {StringId::TauschArtAutomatisch, "automatisch erkennen"},
    {StringId::TauschArtDoppelte, "Doppelte des Partners"},
    {StringId::TauschArtFehlende, "Fehlende des Partners"},
    {StringId::TauschArtBeide, "Doppelte und Fehlende des Partners"},
    {StringId::TauschGelesenAls, "%s: gelesen als %s, %d Figur(en)"},
    {StringId::TauschAllesZugeordnet, "Jede Figur der Partnerliste gehört zu einer Figur Ihrer Sammlung."},
    {StringId::TauschNichtZugeordnet,
     "%d Figur(en) der Partnerliste gehören zu keiner Figur Ihrer Sammlung (unbekannte Serie oder anders "
     "benannte Figur): %s"},
    {StringId::TauschWeitere, " und %d weitere"},
    {StringId::TauschZeileInSerie, "%s (%s)"},
    {StringId::TauschReiter, "%s (%d)"},
};

} // namespace

// Entries are found by id, so their order in the table is free; what must stay in a row are the id
// numbers of texts addressed by offset. TauschArtAutomatisch is 3612, for example, so an offset of
// 2 gives 3614, TauschArtFehlende, wherever that entry stands. An id declared in StringId.h but
// given no entry in any part still compiles and loads as an empty text. This part is second in
// AllParts: an id repeated from AppStrings would keep the text there, and one repeated in a later
// part would keep the text here.
std::span<const StringResource> InterchangeStrings() {
    // The span takes its length from the array, so a new entry needs no count adjusted anywhere.
    // It owns nothing: the array and the literals behind its string views have static storage,
    // which is why the merged table can go on holding the views after this call has returned. An
    // entry whose text were built at run time would break that, since its view would outlive the
    // characters. The array's unnamed namespace lets other parts use the name kStrings for their
    // own tables without a clash at link time.
    return kStrings;
}

} // namespace vitrino::strings
