/*
 * Writes the input as the data file and rebuilds the tables, resetting the store before and after
 * so that no state carries over between inputs.
 */
#include "FuzzTargets.h"

#include "FuzzWorkspace.h"
#include "model/CObjektDatei.h"
#include "model/RebuildTables.h"

namespace vitrino::fuzz {

int DataFilePassInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = Workspace() + "daten/vitrino.dat";
    WriteFile(path, data, size);
    g_objektDatei.Reset();
    RebuildTables();
    g_objektDatei.Reset();
    return 0;
}

} // namespace vitrino::fuzz
