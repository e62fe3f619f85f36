#pragma once

#include <span>
#include <vector>

namespace vitrino {

// Widths for the columns of a list whose nominal widths are given, in an area `available` pixels
// wide. When the nominal widths need at least the whole area they stay; otherwise all columns scale
// in proportion (stretch −1) or the stretch column takes the spare room. Empty when there is
// nothing to fit (no widths, their sum 0, or no room).
std::vector<int> FitColumnWidths(std::span<const int> nominal, int available, int stretchColumn);

} // namespace vitrino
