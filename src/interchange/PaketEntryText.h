#pragma once

#include <string>

class PaketObject;

namespace vitrino {

// How messages name a package entry: its kind, catalogue id and name (Figur 911 "Fuchs").
std::string PaketEntryText(const PaketObject& entry);

} // namespace vitrino
