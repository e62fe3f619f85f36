/*
 * Splits the input into three version-1 files, takes them over twice into a small data file, and
 * checks that the second run adds nothing and that the source files keep their bytes. The data
 * file is built anew for each input, because the object file is global and the outcome should not
 * depend on earlier inputs.
 */
#include "FuzzTargets.h"

#include "FuzzWorkspace.h"
#include "interchange/Uebernahme10.h"
#include "model/CObjektDatei.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "platform/FileCopy.h"

#include <filesystem>

namespace vitrino::fuzz {
namespace {

constexpr const char* kV1Files[] = {"kateg.dat", "serien.dat", "figuren.dat"};

// A category with a series and a figure item, named as a version-1 file might name them.
void WriteSmallDataFile() {
    std::filesystem::remove(Workspace() + "daten/vitrino.dat");
    g_objektDatei.Reset();
    VitrinoObject object;
    std::int32_t parent = 0;
    for (const int typ : {TypKategorie, TypSerie, TypFigur}) {
        object.Clear();
        object.Typ = typ;
        object.Parent = parent;
        object.SetName(typ == TypFigur ? "Figur" : "Serie");
        object.Add();
        // Chains the objects: the category has parent 0, the series the category, the figure the
        // series.
        parent = object.Nummer;
    }
    RebuildTables();
}

int AddedObjects(const UebernahmeErgebnis& ergebnis) {
    return ergebnis.kategorien + ergebnis.serien + ergebnis.figuren;
}

} // namespace

int TakeoverInput(const std::uint8_t* data, std::size_t size) {
    // The bytes in thirds as the three version-1 files.
    const std::string v1 = Workspace() + "vitrino1/";
    std::filesystem::create_directories(v1);
    std::string before[3];
    for (std::size_t file = 0; file < 3; ++file) {
        // Multiplying before dividing leaves no byte out: 10 bytes split at 3 and 6 into parts of
        // 3, 3 and 4, and an empty input gives three empty files.
        const std::size_t begin = size * file / 3;
        const std::size_t end = size * (file + 1) / 3;
        WriteFile(v1 + kV1Files[file], data + begin, end - begin);
        Require(ReadFileContents(v1 + kV1Files[file], before[file]).Ok(), "the version-1 file is written");
    }
    WriteSmallDataFile();
    UebernahmeErgebnis first;
    UebernahmeErgebnis second;
    Datenuebernahme(v1, &first);
    Datenuebernahme(v1, &second);
    Require(AddedObjects(second) == 0, "a second take-over adds nothing");
    for (std::size_t file = 0; file < 3; ++file) {
        std::string after;
        Require(ReadFileContents(v1 + kV1Files[file], after).Ok() && after == before[file],
                "the version-1 files are only read");
    }
    return 0;
}

} // namespace vitrino::fuzz
