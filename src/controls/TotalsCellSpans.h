#pragma once

#include <span>
#include <vector>

namespace vitrino {

struct TotalsCellSpan {
    int index; // the cell
    int left;
    int right;
};

// Where the cells of a totals bar lie: cell i runs from one pixel after cell i − 1 to the bar's
// left edge plus the widths of cells 0..i, shifted by the list's horizontal scroll offset and
// narrowed by `inset` on both sides. Cells entirely outside the bar are left out.
std::vector<TotalsCellSpan> ComputeTotalsCellSpans(std::span<const int> widths, int barLeft, int barRight,
                                                   int scrollOffset, int inset);

} // namespace vitrino
