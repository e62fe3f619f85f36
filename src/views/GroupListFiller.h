#pragma once

#include "model/ListenTabelle.h"

#include <vector>

namespace vitrino {

class CGroupListCtrl;
class CTotalsBar;

// The lists view and the statistics view show a built list the same way.

// Sets the list up once: its control id, one selected row at a time, its totals bar and columns.
void PrepareGroupList(CGroupListCtrl& list, int controlId, CTotalsBar& totals, int columnCount);
// The thumbnails of the rows' pictures (a row's "bild"), size × size, as the list's images; per row
// the index of its image, -1 for none. The pictures are decoded on every processor core at once.
std::vector<int> SetRowThumbnails(CGroupListCtrl& list, const ListenTabelle& liste, int size);
// The built list on the list: its column titles and alignments, its rows with their images (per row an
// index into the list's images, -1 for none) and its totals, redrawn after the last. The column widths
// are the view's own.
void FillGroupList(CGroupListCtrl& list, CTotalsBar& totals, const ListenTabelle& liste,
                   const std::vector<int>& images);

} // namespace vitrino
