#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// What a take-over brought into the data file.
struct UebernahmeErgebnis {
    int kategorien = 0; // categories added
    int serien = 0;     // series added
    int figuren = 0;    // figure items added
    int anzahlen = 0;   // figure items found whose count was taken over
};

// A version-1 name as this program spells it: the correction table applied, cut to 39 characters.
std::string CorrectedV1Name(std::string_view name);

// The warning before a take-over (text 181, OK/Cancel, Cancel the default); true for OK.
bool ConfirmDatenuebernahme();

// Takes the categories, series and figures of the version-1 program in directory (UTF-8) over into
// the data file: what the data file lacks (categories and series by name, figure items by series and
// name) is added, a figure item it holds gets the version-1 count; nothing is deleted, and taking the
// same files over again changes nothing. The version-1 files are only read. The data file's safety
// copy is made first; afterwards the tally and name tables are rebuilt. Shows what was taken over
// and returns 1; returns 0 with the reason shown when nothing could be taken over, or when a write
// failed, with what was taken over until then.
int Datenuebernahme(std::string_view directory, UebernahmeErgebnis* ergebnis = nullptr);

} // namespace vitrino
