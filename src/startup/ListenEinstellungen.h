#pragma once

#include "model/ListenAuswahl.h"

namespace vitrino {

// The lists view's choices as the settings file keeps them ("ListenTyp" to "ListenDoppeltX"). A
// last year stored as 0 is the current year of the clock service, and a stored category that is
// no category of the data file gives way to the first category (StartKategorie).
ListenOptionen ReadListenOptionen();
// Kind, category, years and variants; the last year as 0 when it is the current year, so that the
// list runs on into the next year.
void WriteListenAuswahl(const ListenOptionen& optionen);
// The two "X" options.
void WriteListenXOptionen(const ListenOptionen& optionen);

} // namespace vitrino
