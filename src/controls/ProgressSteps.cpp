#include "ProgressSteps.h"

namespace vitrino {

int ProgressStep(long long value, int maximum) {
    if (maximum <= 0)
        return 0;
    return static_cast<int>(value * 100 / maximum / 5);
}

} // namespace vitrino
