#pragma once

namespace vitrino {

// The progress pane moves in steps of 5 %: value × 100 / maximum / 5, 0 … 20.
inline constexpr int kProgressSteps = 20;

int ProgressStep(long long value, int maximum);

} // namespace vitrino
