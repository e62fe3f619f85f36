#include "FuzzTargets.h"

#include "FuzzWorkspace.h"
#include "interchange/NeueSerienWorker.h"
#include "model/CObjektDatei.h"
#include "model/VitrinoObject.h"

#include <filesystem>

namespace vitrino::fuzz {
namespace {

// Appends an object and gives its "Nummer" for the children to name as their parent.
std::int32_t AddObject(int typ, const char* name, std::int32_t id, std::int32_t parent) {
    VitrinoObject object;
    object.Typ = typ;
    object.id = id;
    object.Parent = parent;
    object.SetName(name);
    object.Add();
    return object.Nummer;
}

// A category with a series and an item of the catalogue, and one of the collector's own.
void WriteSmallDataFile() {
    std::filesystem::remove(Workspace() + "daten/vitrino.dat");
    g_objektDatei.Reset();
    const std::int32_t kategorie = AddObject(TypKategorie, "Kategorie", 100, 0);
    const std::int32_t serie = AddObject(TypSerie, "Serie", 200, kategorie);
    AddObject(TypFigur, "Figur", 201, serie);
    AddObject(TypFigur, "Eigene", 0, serie);
}

MergeCounts Merge() {
    QuietMergeObserver observer;
    NeueSerienWorker worker(DefaultPaketPath(), observer);
    worker.Run();
    return worker.GetCounts();
}

} // namespace

int MergeInput(const std::uint8_t* data, std::size_t size) {
    WriteFile(Workspace() + "paket/vitrinodef.pak", data, size);
    WriteSmallDataFile();
    Merge();
    Require(Merge().Total() == 0, "a second merge of the same package inserts nothing");
    return 0;
}

} // namespace vitrino::fuzz
