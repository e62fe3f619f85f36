/*
 * Parses the input as a package into a table, then checks each slot of that table, whatever the
 * reader made of the bytes.
 */
#include "FuzzTargets.h"

#include "FuzzWorkspace.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "model/PictureName.h"

#include <sstream>

namespace vitrino::fuzz {

int PaketReaderInput(const std::uint8_t* data, std::size_t size) {
    PaketTabelle table;
    std::stringbuf in(std::string(reinterpret_cast<const char*>(data), size));
    PaketReader(table).Read(in);
    PaketObject entry;
    for (int slot = 0; slot < table.GetCount(); ++slot) {
        Require(table.ReadAt(entry, slot) != 0, "every slot reads");
        Require(!entry.GetName().empty(), "every entry has a name");
        Require(IsPlainFileName(entry.GetPicture()), "picture names stay in the folder");
        // Looking up the id must lead back to this slot; if slots 0 and 3 shared an id, one lookup
        // could not match both.
        PaketObject first;
        Require(table.FindByNummer(entry.Nummer, &first) && first.Dnr == slot, "every id once");
    }
    return 0;
}

} // namespace vitrino::fuzz
