#include "health/temp_limit.h"

#include <cmath>

namespace vl::health {

TempLimitStep apply_temp_limit(TempLimitState state, std::optional<double> celsius,
                               unsigned limit) {
    if (!celsius) {
        if (!state.paused || state.loss_reported) return {state, std::nullopt};
        state.loss_reported = true;
        return {state, "temperature reading lost, staying paused"};
    }
    // Compared as shown, so that the figure in a line always agrees with the decision it reports.
    const double shown = std::nearbyint(*celsius);
    const std::string degrees = std::to_string(static_cast<long long>(shown)) + " C";
    state.loss_reported = false;
    if (!state.paused && shown >= static_cast<double>(limit)) {
        state.paused = true;
        return {state, "paused: " + degrees + " >= limit " + std::to_string(limit) + " C"};
    }
    if (state.paused && shown <= static_cast<double>(limit) - TEMP_LIMIT_HYSTERESIS) {
        state.paused = false;
        return {state, "resumed: " + degrees};
    }
    return {state, std::nullopt};
}

}  // namespace vl::health
