/*
 * Computes view toolbar button widths: the counted entries share the screen width, which caps the
 * widest natural width.
 */
#include "ViewToolbarLayout.h"

#include "res/ToolbarResources.h"

#include <algorithm>

namespace vitrino {

ToolbarCounts CountToolbarEntries(std::span<const int> entries) {
    const auto buttons =
        static_cast<int>(std::ranges::count_if(entries, [](int id) { return id != kToolbarSeparator; }));
    // At least one button is reported, so the division of the screen width cannot be by zero.
    return {std::max(1, buttons), static_cast<int>(entries.size()) - buttons};
}

int MaximumToolbarButtonWidth(std::optional<int> screenWidth, ToolbarCounts counts, double designScale) {
    if (!screenWidth)
        return 50;
    // A 1000-pixel screen with 10 buttons and 2 separators gives (1000 - 16 - 8) / 10 = 97.
    const int shared = (*screenWidth - 8 * counts.separators - 8) / counts.buttons;
    return std::clamp(shared, static_cast<int>(kMinimumToolbarButtonWidth * designScale),
                      static_cast<int>(kMaximumToolbarButtonWidth * designScale));
}

int UniformToolbarButtonWidth(int widestNatural, int maximum) {
    // std::clamp needs an upper bound no smaller than the lower one, so a smaller maximum is
    // raised.
    return std::clamp(widestNatural, kMinimumToolbarButtonWidth,
                      std::max(kMinimumToolbarButtonWidth, maximum));
}

} // namespace vitrino
