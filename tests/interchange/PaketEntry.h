#pragma once

#include "interchange/PaketObject.h"

namespace vitrino::test {

// A package entry with the fields every test sets.
inline PaketObject Entry(std::int32_t nummer, std::int32_t typ, const char* name, std::int32_t parent = 0) {
    PaketObject e;
    e.Nummer = nummer;
    e.Typ = typ;
    e.SetName(name);
    e.ParentNummer = parent;
    return e;
}

} // namespace vitrino::test
