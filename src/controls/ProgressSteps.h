#pragma once

namespace vitrino {

// The progress pane moves in steps of 5 %: value × 100 / maximum / 5, 0 … 20.
inline constexpr int kProgressSteps = 20;

int ProgressStep(long long value, int maximum);
// The smallest value whose step is step (maximum > 0): a pass may compare its values against the
// next step's first value instead of dividing for each of them.
long long FirstValueOfStep(int step, int maximum);

} // namespace vitrino
