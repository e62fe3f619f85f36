/*
 * Walks the column widths once and collects the visible, inset extent of each totals cell.
 */
#include "TotalsCellSpans.h"

namespace vitrino {

// Widths 100 and 50 with inset 2, bar edge 0 and no scrolling give 2 to 98 and 103 to 148.
std::vector<TotalsCellSpan> ComputeTotalsCellSpans(std::span<const int> widths, int barLeft, int barRight,
                                                   int scrollOffset, int inset) {
    std::vector<TotalsCellSpan> spans;
    int start = barLeft;
    int end = barLeft;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        end += widths[i];
        const int left = start - scrollOffset + inset;
        const int right = end - scrollOffset - inset;
        // Skipped cells leave gaps in the list, hence the stored index.
        if (right >= barLeft && left <= barRight)
            spans.push_back({static_cast<int>(i), left, right});
        start = end + 1;
    }
    return spans;
}

} // namespace vitrino
