/*
 * Copies the nominal widths and, when room is left over, either scales them all or hands the room
 * to one column.
 */
#include "ColumnFitting.h"

#include <algorithm>
#include <numeric>

namespace vitrino {

std::vector<int> FitColumnWidths(std::span<const int> nominal, int available, int stretchColumn) {
    const long long sum = std::accumulate(nominal.begin(), nominal.end(), 0LL);
    if (sum == 0 || available == 0)
        return {};
    std::vector<int> widths(nominal.begin(), nominal.end());
    if (sum >= available)
        return widths;
    if (stretchColumn < 0) {
        // Widths 100 and 200 in 400 pixels become 133 and 266, as fractions are cut.
        for (int& width : widths)
            width = static_cast<int>(width * static_cast<long long>(available) / sum);
    } else if (stretchColumn < static_cast<int>(widths.size())) {
        int& stretched = widths[static_cast<std::size_t>(stretchColumn)];
        // Two pixels stay free: three columns of 100 in 400 pixels give the stretched one 198.
        stretched = static_cast<int>(std::max(0LL, stretched + available - sum - 2));
    }
    return widths;
}

} // namespace vitrino
