#include "health/temp_limit.h"

#include <cmath>

namespace vl::health {
namespace {

std::string limit_option(unsigned limit) {
    return "--temp-limit " + std::to_string(limit) + " C";
}

}  // namespace

TempLimitStep apply_temp_limit(TempLimitState state, std::optional<double> celsius,
                               unsigned limit) {
    const bool first_look = !state.had_reading;
    const bool had_reading = state.had_reading.value_or(false);
    state.had_reading = celsius.has_value();
    TempLimitStep step;
    if (!celsius) {
        if (state.paused && !state.loss_reported) {
            state.loss_reported = true;
            step.messages.push_back("temperature reading lost, staying paused");
        } else if (!state.paused && had_reading) {
            step.messages.push_back("temperature reading lost: " + limit_option(limit) +
                                    " no longer guards this card");
        }
        step.state = state;
        return step;
    }
    if (!first_look && !had_reading && !state.paused) {
        step.messages.push_back("temperature reading found: " + limit_option(limit) +
                                " applies to this card now");
    }
    // Compared as shown, so that the figure in a line always agrees with the decision it reports.
    const double shown = std::nearbyint(*celsius);
    const std::string degrees = std::to_string(static_cast<long long>(shown)) + " C";
    state.loss_reported = false;
    if (!state.paused && shown >= static_cast<double>(limit)) {
        state.paused = true;
        step.messages.push_back("paused: " + degrees + " >= limit " + std::to_string(limit) + " C");
    } else if (state.paused && shown <= static_cast<double>(limit) - TEMP_LIMIT_HYSTERESIS) {
        state.paused = false;
        step.messages.push_back("resumed: " + degrees);
    }
    step.state = state;
    return step;
}

std::string limit_does_not_apply(unsigned limit) {
    return "no temperature reading: " + limit_option(limit) + " does not apply to this card";
}

}  // namespace vl::health
