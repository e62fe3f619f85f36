#pragma once

#include <string>

class PaketObject;
class PaketTabelle;

namespace vitrino::demo {

// Fills an empty table with the demo catalogue: every category with its series, every series with
// its items. The same table every time: the "random" choices come from the ids. Throws
// std::length_error naming a text that would not fit its field.
void BuildDemoCatalogue(PaketTabelle& table);

// The picture file name of an entry, made from its kind and id (at most 30 characters).
std::string PictureNameFor(int typ, int id);

} // namespace vitrino::demo
