#pragma once

#include "model/ListenTabelle.h"

namespace vitrino {

class CGroupListCtrl;
class CTotalsBar;

// A built list's column titles and alignments on the list.
void ShowColumns(CGroupListCtrl& list, const std::vector<ListenSpalte>& spalten);
// A built list's totals texts in the cells of its totals bar, redrawn after the last.
void ShowTotals(CTotalsBar& totals, const std::vector<std::string>& summen);

} // namespace vitrino
