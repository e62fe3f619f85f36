#include "DialogTemplates.h"

#include "text/TextCodec.h"

#include <algorithm>

namespace vitrino {
namespace {

using K = ControlKind;

// About box: the markup panel with the program's bitmap and the maker's lines, and its close button.
constexpr DialogControl kInfo[] = {
    {1025, K::MarkupText, "", 7, 7, 236, 96},
    {1, K::DefaultButton, "&Schliessen", 183, 110, 60, 14},
};

// Category overview: the categories as icons on the left, the shown category on the right.
constexpr DialogControl kOverview[] = {
    {1021, K::CaptionBar, " Kategorien", 5, 5, 75, 11},
    {1004, K::ObjectList, "", 5, 17, 75, 199},
    {1022, K::CaptionBar, " Kategorien", 84, 5, 311, 11},
    {1006, K::ImageControl, "", 84, 17, 60, 48},
    {1025, K::MarkupText, "", 146, 17, 249, 48},
    {1001, K::ObjectList, "", 84, 68, 311, 148},
};

// Admin view: one list of every slot of the data file.
constexpr DialogControl kAdmin[] = {
    {1001, K::ReportList, "", 5, 5, 390, 210},
};

// Series view: the series' panel, the current figure's panel and the variants and accessories at the
// top; the series figures as icons below.
constexpr DialogControl kSerie[] = {
    {1024, K::CaptionBar, " Serieninfo", 5, 5, 251, 10},
    {1007, K::ImageControl, "", 5, 18, 39, 33},
    {1025, K::MarkupText, "", 47, 18, 90, 33},
    {1026, K::MarkupText, "", 5, 55, 131, 75},
    {1006, K::ImageControl, "", 148, 18, 78, 64},
    {1027, K::MarkupText, "", 147, 83, 108, 47},
    {1021, K::CaptionBar, " Varianten & Zubehör", 259, 5, 136, 10},
    {1023, K::ObjectList, "", 259, 16, 136, 115},
    {1022, K::CaptionBar, "Serie", 5, 134, 390, 10},
    {1001, K::ObjectList, "", 5, 145, 390, 71},
};

// Search: the text with its button, the results, and the buttons that open one or close.
constexpr DialogControl kSuchen[] = {
    {1021, K::CaptionBar, "Nach Figuren und Serien suchen", 7, 7, 291, 11},
    {1022, K::CaptionBar, "\nSuchbegriff:", 7, 23, 50, 12},
    {1045, K::Edit, "", 60, 23, 178, 12, false, 100},
    {1047, K::DefaultButton, "Suchen", 244, 22, 54, 14},
    {1001, K::ObjectList, "", 7, 41, 291, 128},
    {1, K::Button, "Anzeigen", 190, 177, 52, 14},
    {2, K::Button, "Abbrechen", 246, 177, 52, 14},
};

// The catalogue merge: one line of text over a progress bar; OK and Cancel exist but stay hidden.
constexpr DialogControl kNeueSerien[] = {
    {1021, K::Label, "Suche nach neuen Serien", 7, 9, 204, 18},
    {1031, K::Progress, "", 7, 32, 204, 12},
    {1, K::DefaultButton, "OK", 107, 44, 50, 14, true},
    {2, K::Button, "Abbrechen", 161, 44, 50, 14, true},
};

// Backup, restore and the version-1 take-over: a caption bar, what to do, the directory, OK and
// Cancel. Restore and take-over warn that the program's data are replaced.
constexpr DialogControl kDatenSichern[] = {
    {1021, K::CaptionBar, "Datensicherung", 7, 7, 214, 14},
    {0, K::Label,
     "Bitte geben Sie ein Verzeichnis an, in das die Daten gesichert werden sollen. Alle Daten, sowie alle "
     "eigenen Bilder werden in das Verzeichnis kopiert.",
     7, 30, 214, 34},
    {0, K::Label, "Daten in dieses Verzeichnis sichern:", 7, 72, 214, 8},
    {1020, K::Edit, "", 7, 83, 190, 12},
    {1050, K::Button, "...", 200, 82, 21, 14},
    {0, K::Line, "", 7, 106, 214, 2},
    {1, K::DefaultButton, "OK", 117, 117, 50, 14},
    {2, K::Button, "Abbrechen", 171, 117, 50, 14},
};

constexpr DialogControl kDatenRestore[] = {
    {1021, K::CaptionBar, "Daten wiederherstellen", 7, 7, 214, 14},
    {0, K::Label,
     "Bitte geben Sie ein Verzeichnis an, in das die Daten gesichert wurden.\n"
     "ACHTUNG, alle Daten im aktuellen Programm werden dabei durch die gesicherten Daten überschrieben! Die "
     "Funktion kann nicht rückgängig gemacht werden!",
     7, 30, 214, 48},
    {0, K::Label, "Daten aus diesem Verzeichnis holen:", 7, 86, 214, 8},
    {1020, K::Edit, "", 7, 97, 190, 12},
    {1050, K::Button, "...", 200, 96, 21, 14},
    {0, K::Line, "", 7, 114, 214, 2},
    {1, K::Button, "OK", 117, 124, 50, 14},
    {2, K::DefaultButton, "Abbrechen", 171, 124, 50, 14},
};

constexpr DialogControl kUebernahme10[] = {
    {1021, K::CaptionBar, "Datenübernahme Vitrino-Manager", 7, 7, 192, 14},
    {0, K::Label, "Bitte geben Sie das Verzeichnis des Vitrino-Managers ein:", 7, 27, 192, 16},
    {1020, K::Edit, "", 7, 45, 168, 12, false, 300},
    {1050, K::Button, "...", 178, 44, 21, 14},
    {0, K::Label,
     "ACHTUNG, bei der Datenübernahme werden alle Daten die im Programm enthalten sind überschrieben.", 7, 64,
     192, 18},
    {0, K::Line, "", 7, 90, 192, 2},
    {1, K::DefaultButton, "OK", 95, 101, 50, 14},
    {2, K::Button, "Abbrechen", 149, 101, 50, 14},
};

// Edit sheets: the data pages put their labels in one column at the left and the fields in one
// column beside them; every page is 289 x 181 units, the size of the sheet's page area.

// Figure: kind, texts, series, value, standard-series flag, note, count. The catalogue id and the
// creation date stay hidden: the page shows neither.
constexpr DialogControl kFigurName[] = {
    {0, K::Label, "Figuren-Typ:", 7, 12, 66, 8},
    {1012, K::ComboList, "", 76, 10, 120, 12},
    {0, K::Label, "Name:", 7, 30, 66, 8},
    {1008, K::Edit, "", 76, 28, 206, 12, false, 39},
    {0, K::Label, "Zubehör:", 7, 48, 66, 8},
    {1009, K::Edit, "", 76, 46, 206, 12, false, 59},
    {0, K::Label, "Serie:", 7, 66, 66, 8},
    {1010, K::ComboList, "", 76, 64, 206, 12},
    {0, K::Label, "Katalogwert:", 7, 84, 66, 8},
    {1011, K::Edit, "", 76, 82, 70, 12},
    {0, K::Label, "Serienfigur:", 7, 101, 66, 8},
    {1014, K::CheckBox, "Figur gehört zur \"Standardserie\"", 76, 100, 206, 10},
    {0, K::Label, "Notiz:", 7, 120, 66, 8},
    {1016, K::Edit, "", 76, 118, 206, 12, false, 99},
    {0, K::Label, "Anzahl:", 7, 138, 66, 8},
    {1013, K::NumberEdit, "", 76, 136, 40, 12},
    {1015, K::Spin, "", 116, 136, 10, 12},
    {1003, K::Label, "Vitrino-ID:", 7, 160, 66, 8, true},
    {1002, K::Edit, "", 76, 158, 50, 12, true},
    {1005, K::Label, "Erstellt am:", 140, 160, 50, 8, true},
    {1004, K::Edit, "", 192, 158, 50, 12, true},
};

// Picture: the picture over its file name, the two buttons below at the right.
constexpr DialogControl kFigurBild[] = {
    {1006, K::ImageControl, "", 7, 7, 275, 135},
    {1008, K::TextField, "", 7, 146, 275, 12},
    {1007, K::Button, "Durchsuchen...", 158, 162, 60, 14},
    {1072, K::Button, "&Bild löschen", 222, 162, 60, 14},
};

// Series: its category, name, year of issue and number within that year, note.
constexpr DialogControl kSerienName[] = {
    {0, K::Label, "Kategorie:", 7, 12, 66, 8},
    {1017, K::ComboList, "", 76, 10, 206, 12},
    {0, K::Label, "Name:", 7, 30, 66, 8},
    {1008, K::Edit, "", 76, 28, 206, 12, false, 39},
    {0, K::Label, "Erscheinungsjahr:", 7, 48, 66, 8},
    {1019, K::NumberEdit, "", 76, 46, 40, 12},
    {1015, K::Spin, "", 116, 46, 10, 12},
    {0, K::Label, "Serie Nr.:", 7, 66, 66, 8},
    {1014, K::NumberEdit, "", 76, 64, 40, 12},
    {1018, K::Spin, "", 116, 64, 10, 12},
    {0, K::Label, "Notiz:", 7, 84, 66, 8},
    {1016, K::Edit, "", 76, 82, 206, 12, false, 99},
};

// Category: name and note.
constexpr DialogControl kKategorieName[] = {
    {0, K::Label, "Name:", 7, 12, 66, 8},
    {1008, K::Edit, "", 76, 10, 206, 12, false, 39},
    {0, K::Label, "Notiz:", 7, 30, 66, 8},
    {1016, K::Edit, "", 76, 28, 206, 12, false, 99},
};

// Lists view: the title of the list over the list and its totals.
constexpr DialogControl kListen[] = {
    {1021, K::CaptionBar, "Listen", 5, 5, 390, 11},
    {1001, K::GroupList, "", 5, 18, 390, 185},
    {1032, K::TotalsBar, "", 5, 204, 390, 12},
};

// Statistics: the pie chart of all series figures and its summary on the left, the series grouped by
// category with their totals on the right.
constexpr DialogControl kStatistik[] = {
    {1021, K::CaptionBar, "Statistik aller Figuren", 5, 5, 390, 11},
    {1052, K::PieChart, "", 5, 19, 199, 148},
    {1016, K::MarkupText, "", 5, 170, 199, 46},
    {1001, K::GroupList, "", 207, 19, 188, 184},
    {1032, K::TotalsBar, "", 207, 204, 188, 12},
};

// The choice of a list: kind, category, years, variants.
constexpr DialogControl kListenAuswahl[] = {
    {1021, K::CaptionBar, "Bitte wählen Sie Liste und Zeitraum", 7, 7, 213, 11},
    {0, K::Label, "Welche Liste?", 7, 28, 64, 8},
    {1012, K::ComboList, "", 75, 26, 145, 12},
    {0, K::Label, "Kategorie?", 7, 46, 64, 8},
    {1017, K::ComboList, "", 75, 44, 145, 12},
    {0, K::Label, "Welche Jahre?", 7, 64, 64, 8},
    {1035, K::NumberEdit, "", 75, 62, 40, 12, false, 4},
    {0, K::Label, "bis", 121, 64, 14, 8},
    {1036, K::NumberEdit, "", 137, 62, 40, 12, false, 4},
    {0, K::Label, "Auch Varianten?", 7, 83, 64, 8},
    {1038, K::CheckBox, "auch Varianten und Zubehör anzeigen", 75, 82, 145, 10},
    {1, K::DefaultButton, "OK", 113, 114, 50, 14},
    {2, K::Button, "Abbrechen", 170, 114, 50, 14},
};

// The output options of the lists.
constexpr DialogControl kListenOptionen[] = {
    {1021, K::CaptionBar, "Optionen für die Ausgabe", 7, 7, 172, 11},
    {1040, K::CheckBox, "\"Meine Anzahl\" nur als 'X' ausgeben", 14, 28, 160, 10},
    {1041, K::CheckBox, "\"Doppelte\" nur als 'X' ausgeben", 14, 44, 160, 10},
    {1, K::DefaultButton, "OK", 72, 74, 50, 14},
    {2, K::Button, "Abbrechen", 129, 74, 50, 14},
};

// Trade matching: one or two lists of the partner, each with the kind it holds.
constexpr DialogControl kTausch[] = {
    {1021, K::CaptionBar, "Listen des Tauschpartners", 7, 7, 246, 14},
    {0, K::Label,
     "Wählen Sie eine oder zwei Listen, die Ihr Tauschpartner in der Listenansicht als Textdatei oder "
     "HTML-Seite gespeichert hat, zum Beispiel seine doppelten und seine fehlenden Figuren.",
     7, 26, 246, 26},
    {0, K::Label, "&Erste Liste:", 7, 57, 246, 8},
    {1020, K::Edit, "", 7, 68, 222, 12},
    {1050, K::Button, "...", 232, 67, 21, 14},
    {0, K::Label, "Sie enthält:", 7, 86, 50, 8},
    {1012, K::ComboList, "", 60, 84, 150, 12},
    {0, K::Label, "&Zweite Liste (falls vorhanden):", 7, 106, 246, 8},
    {1022, K::Edit, "", 7, 117, 222, 12},
    {1051, K::Button, "...", 232, 116, 21, 14},
    {0, K::Label, "Sie enthält:", 7, 135, 50, 8},
    {1013, K::ComboList, "", 60, 133, 150, 12},
    {0, K::Line, "", 7, 153, 246, 2},
    {1, K::DefaultButton, "OK", 149, 161, 50, 14},
    {2, K::Button, "Abbrechen", 203, 161, 50, 14},
};

// One list of the trade's result: its title over the list and its totals.
constexpr DialogControl kTauschListe[] = {
    {1021, K::CaptionBar, "", 0, 0, 390, 11},
    {1001, K::GroupList, "", 0, 13, 390, 185},
    {1032, K::TotalsBar, "", 0, 199, 390, 12},
};

// The automatic backups made on closing, newest first; one of them can be restored.
constexpr DialogControl kAutoSicherungen[] = {
    {1021, K::CaptionBar, "Automatische Sicherungen", 7, 7, 246, 14},
    {0, K::Label,
     "Beim Beenden legt das Programm eine Kopie der Datendatei im Ordner „daten/sicherungen“ an, wenn sich "
     "die Daten geändert haben. Die Bilder werden dabei nicht gesichert.",
     7, 26, 246, 26},
    {1001, K::ReportList, "", 7, 55, 246, 96},
    {0, K::Line, "", 7, 157, 246, 2},
    {1, K::Button, "&Wiederherstellen", 135, 165, 64, 14},
    {2, K::DefaultButton, "Schließen", 203, 165, 50, 14},
};

constexpr DialogTemplate kTemplates[] = {
    {100, "Info Vitrino-Manager II", 250, 131, kInfo},
    {132, "", 400, 221, kOverview},
    {134, "", 400, 220, kAdmin},
    {135, "Figur", 289, 181, kFigurName},
    {136, "Bild", 289, 181, kFigurBild},
    {137, "Serie", 289, 181, kSerienName},
    {138, "Kategorie", 289, 181, kKategorieName},
    {139, "Datenübernahme", 206, 122, kUebernahme10},
    {140, "", 400, 221, kSerie},
    {143, "Neue Serien", 218, 61, kNeueSerien},
    {144, "", 400, 221, kListen},
    {146, "Liste erstellen", 227, 135, kListenAuswahl},
    {151, "Listenoptionen", 186, 95, kListenOptionen},
    {155, "Suchen", 305, 199, kSuchen},
    {156, "", 400, 221, kStatistik},
    {167, "Datensicherung", 228, 138, kDatenSichern},
    {168, "Datenwiederherstellung", 228, 145, kDatenRestore},
    {170, "Tauschpartner vergleichen", 260, 182, kTausch},
    {171, "", 390, 211, kTauschListe},
    {180, "Automatische Sicherungen", 260, 186, kAutoSicherungen},
};

} // namespace

std::span<const DialogTemplate> DialogTemplates() {
    return kTemplates;
}

const DialogTemplate* FindDialogTemplate(int id) {
    const auto found = std::ranges::find(kTemplates, id, &DialogTemplate::id);
    return found == std::end(kTemplates) ? nullptr : &*found;
}

std::string TemplateText(const char* utf8) {
    return utf8 ? Cp1252FromUtf8(utf8) : std::string();
}

} // namespace vitrino
