#pragma once

#include "CViewDlg.h"

namespace vitrino {

// The view, not yet created as a window; nullptr for None. objectNummer is the series view's object.
CViewDlg* CreateView(ViewNumber view, int objectNummer, ViewHost& host);

} // namespace vitrino
