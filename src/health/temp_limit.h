#pragma once

#include <optional>
#include <string>

// The temperature limit: a card that reaches it pauses and resumes once it has cooled by
// TEMP_LIMIT_HYSTERESIS degrees.
namespace vl::health {

inline constexpr unsigned TEMP_LIMIT_HYSTERESIS = 5;

struct TempLimitState {
    bool paused = false;
    bool loss_reported = false;  // the reading vanished while paused and that was said
};

struct TempLimitStep {
    TempLimitState state;
    std::optional<std::string> message;  // what to log after "[gpuK] ", if anything
};

// One look at a card's temperature (whole degrees as shown, ties to even) against the limit:
// pause at or above it, resume at limit - 5 or below. A paused card whose reading is gone
// stays paused (it may be hotter than ever) and says so once.
TempLimitStep apply_temp_limit(TempLimitState state, std::optional<double> celsius, unsigned limit);

}  // namespace vl::health
