#pragma once

#include <string>
#include <string_view>

class PaketTabelle;

namespace vitrino {

// The maintainer's package file of that name: source directory + "paket/" + name.
std::string MaintainerPaketPath(std::string_view fileName);

// The default package: every category of the data file, then every series, then every item, each
// in file order, so that every parent is in the table before its children.
void CollectDefaultPaket(PaketTabelle& paket);
// The test package: category 100, the series 500, 5000, 10100, 10200 and 10300, and their items.
void CollectTestPaket(PaketTabelle& paket);

// The admin commands "Paket erstellen" and "Testpaket erstellen": collect and save to path. The
// view reports nothing either way; the result tells whether the file was written.
bool WriteDefaultPaket(const std::string& path);
bool WriteTestPaket(const std::string& path);

// The admin command "IDs neu berechnen": asks text 141 and on OK recalculates every catalogue id
// and shows "ready". 1 when the ids were recalculated, 0 when the maintainer cancelled or the data
// file could not be read to its end.
int RunRecalculateIds();

} // namespace vitrino
