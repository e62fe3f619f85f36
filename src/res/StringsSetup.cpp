/*
 * Supplies the German texts of the setup program as one constant table, each row pairing a
 * StringId with its message. The rows follow the user through setup: licence, choice of directory,
 * copying, start menu and completion, then the refusals of a damaged, oversized or outdated update
 * package. SetupStrings hands the table out as a read-only view. The setup pages ask for a text by
 * its id alone, so wording can change here without touching them, as long as the placeholders
 * inside a text stay the same.
 */
#include "StringParts.h"

namespace vitrino::strings {
namespace {

// Placeholders are filled by position, so their number, order and type belong to the contract with
// the code that formats the text. UpdatePaketZuGross takes the number of files first and the
// megabytes second, both unsigned; SammlungsordnerNichtAngelegt takes the folder first and the
// reason in brackets second. A translation that swaps them would print the reason as the folder.
// Long texts are split into adjacent literals that the compiler joins without adding anything, so
// the blank at the end of a piece is needed: without it "ob Vitrino-Manager II " and
// "ordnungsgemäss" would run together. An ampersand, as in "&Weiter >", marks the button's
// shortcut letter.
constexpr StringResource kStrings[] = {
    {StringId::SetupTitel, "Vitrino-Manager II Setup"},
    {StringId::LizenzNichtAkzeptiert, "Sie müssen zunächst die Lizenzbedingungen aktzeptieren."},
    {StringId::SetupKopierfehler,
     "Beim Kopieren der Dateien trat ein Fehler auf. Bitte überprüfen Sie, ob Vitrino-Manager II "
     "ordnungsgemäss auf dem Hauptrechner installiert ist und ob mindestens 10 MB freier "
     "Festplattenspeicher zur Verfügung stehen."},
    {StringId::StartmenueFehler, "Fehler beim Erstellen der Startmenü-Einträge"},
    {StringId::SetupBeenden, "Beenden"},
    {StringId::VerzeichnisNichtErstellt,
     "Das Verzeichnis konnte nicht erstellt werden, bitte prüfen Sie ob alle Angaben korrekt sind."},
    {StringId::SetupUpdaten, "Updaten"},
    {StringId::KeineAeltereVersion,
     "Es wurde keine ältere Version vom Vitrino-Manager II auf Ihrer Festplatte gefunden. Bitte "
     "installieren Sie den Vitrino-Manager II von der Orginal-CD."},
    {StringId::VerzeichnisUeberschrift, "Bitte geben Sie das Installationsverzeichnis an."},
    {StringId::VerzeichnisHinweis,
     "Geben Sie den ein Verzeichnis an, in das der Vitrino-Manager installiert werden soll und klicken "
     "Sie dann auf [Weiter]:"},
    {StringId::InstallierenNach, "Installieren nach:"},
    {StringId::InstallationLaeuft, "Installation des Vitrino-Managers II läuft..."},
    {StringId::UpdateHinweis,
     "Update für Vitrino-Manager II installieren\n\nKlicken Sie auf [Update], um die Installation des "
     "Vitrino-Manager II - Updates zu starten.\n\nAlle eingegebenen Daten bleiben erhalten."},
    {StringId::LizenzSeitenTitel, "Vitrino-Manager II Lizenz"},
    {StringId::VerzeichnisSeitenTitel, "Vitrino-Manager II Installation"},
    {StringId::StartmenueSeitenTitel, "Vitrino-Manager II Startmenü"},
    {StringId::LizenzWillkommen, "Willkommen bei der Installation des Vitrino-Managers II"},
    {StringId::LizenzBitte,
     "Bitte installieren Sie das Programm nur, wenn Sie mit den nachfolgenden Lizenzbedingungen "
     "einverstanden sind."},
    {StringId::LizenzEinverstanden, "Ich bin mit den Lizenzbedigungen einverstanden"},
    {StringId::Lizenzvertrag,
     "Lizenzvertrag für den Vitrino-Manager II\n\n"
     "1. Gegenstand\n"
     "Dieser Vertrag regelt die Nutzung des Programms Vitrino-Manager II mit seinem Handbuch, seinem "
     "Katalog und seinen Bildern (im Folgenden \"das Programm\"). Mit der Installation erklären Sie "
     "sich mit den folgenden Bedingungen einverstanden.\n\n"
     "2. Nutzungsrecht\n"
     "Sie dürfen das Programm auf den Rechnern Ihres eigenen Haushalts installieren und für Ihre "
     "private Sammlung nutzen. Eine gewerbliche Nutzung, die Vermietung und der Verkauf des Programms "
     "sind ohne schriftliche Erlaubnis des Herstellers nicht gestattet.\n\n"
     "3. Weitergabe\n"
     "Sie dürfen das Programm nur vollständig und unverändert weitergeben. Die mit dem Programm "
     "erfassten Daten Ihrer Sammlung gehören Ihnen; Sie dürfen sie sichern und weitergeben, wie Sie "
     "möchten.\n\n"
     "4. Katalog und Bilder\n"
     "Katalogdaten, Katalogwerte und Bilder wurden mit Sorgfalt zusammengestellt. Die Katalogwerte "
     "sind Schätzwerte für Sammler und kein Angebot zum Kauf oder Verkauf.\n\n"
     "5. Gewährleistung\n"
     "Das Programm wird so überlassen, wie es ist. Der Hersteller bemüht sich, Fehler zu beheben, "
     "sobald sie bekannt werden, übernimmt aber keine Gewähr dafür, dass das Programm fehlerfrei "
     "arbeitet oder für einen bestimmten Zweck geeignet ist.\n\n"
     "6. Haftung\n"
     "Der Hersteller haftet nur für Schäden, die er vorsätzlich oder grob fahrlässig verursacht hat. "
     "Bitte sichern Sie Ihre Daten regelmässig mit der Datensicherung des Programms.\n\n"
     "7. Schlussbestimmungen\n"
     "Sollte eine Bestimmung dieses Vertrags unwirksam sein, bleiben die übrigen Bestimmungen davon "
     "unberührt. Es gilt deutsches Recht."},
    {StringId::InstallationFertig,
     "Der Vitrino-Manager II wurde erfolgreich auf Ihrem Computer installiert.\n\nDas Startsymbol "
     "\"Vitrino-Manager II\" wurde zu Ihrem Desktop hinzugefügt. Um den Vitrino-Manager zu "
     "starten, doppelklicken Sie auf dieses Symbol."},
    {StringId::DesktopEintragArt, "Sammlungsverwaltung"},
    {StringId::DesktopEintragKommentar, "Figuren aus Überraschungseiern sammeln, zählen und bewerten"},
    {StringId::SetupZurueck, "< &Zurück"},
    {StringId::SetupWeiter, "&Weiter >"},
    {StringId::SetupAbbrechen, "Abbrechen"},
    {StringId::UpdatePaketBeschaedigt, "Das Update ist beschädigt. Bitte laden Sie es noch einmal herunter."},
    {StringId::UpdatePaketUnsichererEintrag,
     "Das Update enthält den Eintrag \"%s\", der nicht sicher entpackt werden kann (ausserhalb seines "
     "Verzeichnisses, das Verzeichnis selbst, eine Verknüpfung oder eine besondere Datei). Das Update "
     "wird nicht installiert."},
    {StringId::UpdatePaketNichtEntpackt,
     "Das Update konnte nicht entpackt werden (%s). Bitte prüfen Sie, ob genügend freier "
     "Speicherplatz zur Verfügung steht."},
    {StringId::UpdatePaketZuGross,
     "Das Update ist zu gross: Es würde mehr als %u Dateien oder mehr als %u MB entpacken. Das Update "
     "wird nicht installiert."},
    {StringId::EinstellungenNichtGespeichert,
     "Die Installation konnte nicht in der Datei \"%s\" eingetragen werden. Bitte prüfen Sie, ob Sie "
     "in diesen Ordner schreiben dürfen und ob genügend freier Speicherplatz zur Verfügung steht."},
    {StringId::ProgrammNichtGestartet,
     "Das Update wurde installiert, aber der Vitrino-Manager II konnte nicht gestartet werden. Bitte "
     "starten Sie das Programm \"%s\" selbst."},
    {StringId::VerzeichnisNichtVollstaendig,
     "Bitte geben Sie das Installationsverzeichnis vollständig an, zum Beispiel \"/home/name/Vitrino\" "
     "oder \"~/Vitrino\"."},
    {StringId::NeuereVersionInstalliert,
     "Auf Ihrem Computer ist bereits die Version %s oder eine neuere installiert. Das Update wird nicht "
     "installiert."},
    {StringId::PaketDateienFehlen,
     "Die Dateien des Vitrino-Manager II fehlen im Ordner \"%s\". Bitte installieren Sie das Paket "
     "vitrino-manager erneut."},
    {StringId::SammlungsordnerNichtAngelegt,
     "Der Ordner \"%s\" für Ihre Sammlung konnte nicht angelegt werden (%s). Bitte prüfen Sie, ob Sie "
     "dort schreiben dürfen und ob an seiner Stelle eine Datei liegt."},
    {StringId::ProgrammdateienNichtKopiert,
     "Die Programmdateien konnten nicht in den Ordner \"%s\" kopiert werden (%s). Bitte prüfen Sie, ob "
     "Sie dort schreiben dürfen und ob genügend freier Speicherplatz zur Verfügung steht. Ihre Sammlung "
     "und Ihre eigenen Bilder sind unverändert."},
    {StringId::ProgrammNichtStartbar, "Das Programm \"%s\" konnte nicht gestartet werden (%s)."},
};

} // namespace

// Stays outside the unnamed namespace because other source files call it, while kStrings remains
// private to this one; that is why the sibling tables can use the same array name without
// clashing. The span refers to an array with static storage, so callers may keep it, and pointers
// to its rows, for the whole run of the program. The const element type stops them from changing a
// text through it.
std::span<const StringResource> SetupStrings() {
    // The array converts to a span that takes its length from the array type. Adding or removing a
    // row therefore needs no change here, and there is no end marker that a loop over the rows
    // would have to look for.
    return kStrings;
}

} // namespace vitrino::strings
