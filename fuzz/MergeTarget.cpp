#include "FuzzTargets.h"

#include "FuzzWorkspace.h"
#include "interchange/NeueSerienWorker.h"
#include "model/CObjektDatei.h"
#include "model/VitrinoObject.h"

#include <filesystem>

namespace vitrino::fuzz {
namespace {

// A category with a series and an item of the catalogue, and one of the collector's own.
void WriteSmallDataFile() {
    std::filesystem::remove(Workspace() + "daten/vitrino.dat");
    g_objektDatei.Reset();
    VitrinoObject kategorie;
    kategorie.Typ = TypKategorie;
    kategorie.id = 100;
    kategorie.SetName("Kategorie");
    kategorie.Add();
    VitrinoObject serie;
    serie.Typ = TypSerie;
    serie.id = 200;
    serie.Parent = kategorie.Nummer;
    serie.SetName("Serie");
    serie.Add();
    VitrinoObject figur;
    figur.Typ = TypFigur;
    figur.id = 201;
    figur.Parent = serie.Nummer;
    figur.SetName("Figur");
    figur.Add();
    VitrinoObject eigene;
    eigene.Typ = TypFigur;
    eigene.Parent = serie.Nummer;
    eigene.SetName("Eigene");
    eigene.Add();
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
