#pragma once

#include "model/ListenTabelle.h"

#include <vector>

namespace vitrino {

class CGroupListCtrl;
class CTotalsBar;

// The lists view and the statistics view show a built list the same way.

// Sets the list up once: its control id, one selected row at a time, its totals bar and columns.
void PrepareGroupList(CGroupListCtrl& list, int controlId, CTotalsBar& totals, int columnCount);
// The built list on the list: its column titles and alignments, its rows with their images (per row an
// index into the list's images, -1 for none) and its totals, redrawn after the last. The column widths
// are the view's own.
void FillGroupList(CGroupListCtrl& list, CTotalsBar& totals, const ListenTabelle& liste,
                   const std::vector<int>& images);

} // namespace vitrino
