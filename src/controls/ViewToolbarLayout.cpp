#include "ViewToolbarLayout.h"

#include "res/ToolbarResources.h"

#include <algorithm>

namespace vitrino {

ToolbarCounts CountToolbarEntries(std::span<const int> entries) {
    const auto buttons = static_cast<int>(std::ranges::count_if(entries, [](int id) { return id != kToolbarSeparator; }));
    return {std::max(1, buttons), static_cast<int>(entries.size()) - buttons};
}

int MaximumToolbarButtonWidth(std::optional<int> screenWidth, ToolbarCounts counts) {
    if (!screenWidth)
        return 50;
    return std::clamp((*screenWidth - 8 * counts.separators - 8) / counts.buttons, kMinimumToolbarButtonWidth, 100);
}

int UniformToolbarButtonWidth(int widestNatural, int maximum) {
    return std::clamp(widestNatural, kMinimumToolbarButtonWidth, std::max(kMinimumToolbarButtonWidth, maximum));
}

} // namespace vitrino
