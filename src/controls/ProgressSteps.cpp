/*
 * Turns a progress value into its 5 % step and a step into its first value.
 */
#include "ProgressSteps.h"

namespace vitrino {

int ProgressStep(long long value, int maximum) {
    if (maximum <= 0)
        return 0;
    return static_cast<int>(value * 100 / maximum / 5);
}

long long FirstValueOfStep(int step, int maximum) {
    // value × 100 / maximum / 5 ≥ step  ⇔  value × 20 ≥ step × maximum
    const long long bound = static_cast<long long>(step) * maximum;
    // Rounds up: step 1 of maximum 50 gives 50 / 20 = 2, remainder 10, so 3.
    return bound / 20 + (bound % 20 > 0 ? 1 : 0);
}

} // namespace vitrino
