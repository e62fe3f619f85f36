/*
 * Writes the input as an INI file, reads a text and a number from it, then checks that a value
 * written into it reads back.
 */
#include "FuzzTargets.h"

#include "FuzzWorkspace.h"
#include "platform/IniFile.h"

namespace vitrino::fuzz {

int IniFileInput(const std::uint8_t* data, std::size_t size) {
    const IniFile ini(Workspace() + "fuzz.ini");
    WriteFile(ini.GetPath(), data, size);
    ini.Read("Einstellungen", "Pfad");
    ini.ReadInt("Daten", "Version", 7);
    if (ini.Write("Fuzz", "Wert", "42").Ok())
        Require(ini.Read("Fuzz", "Wert") == "42", "a written value reads back");
    return 0;
}

} // namespace vitrino::fuzz
