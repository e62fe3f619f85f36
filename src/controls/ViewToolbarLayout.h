#pragma once

#include <optional>
#include <span>

namespace vitrino {

struct ToolbarCounts {
    int buttons = 1; // at least 1
    int separators = 0;
};

ToolbarCounts CountToolbarEntries(std::span<const int> entries);

// The widest a view toolbar's button may be: the screen shared by all buttons and separators
// (8 pixels each, plus 8), kept between 30 and 100 (both times the design scale, so that the texts
// of a wider desktop font still fit); 50 when the screen width is unknown.
int MaximumToolbarButtonWidth(std::optional<int> screenWidth, ToolbarCounts counts, double designScale = 1.0);

// All buttons of a view toolbar share one width: the widest button's natural width within 30 … maximum.
int UniformToolbarButtonWidth(int widestNatural, int maximum);

inline constexpr int kMinimumToolbarButtonWidth = 30;
inline constexpr int kMaximumToolbarButtonWidth = 100;

} // namespace vitrino
