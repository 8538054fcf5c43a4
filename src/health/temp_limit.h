#pragma once

#include <optional>
#include <string>
#include <vector>

// The temperature limit: a card that reaches it pauses and resumes once it has cooled by
// TEMP_LIMIT_HYSTERESIS degrees.
namespace vl::health {

inline constexpr unsigned TEMP_LIMIT_HYSTERESIS = 5;

struct TempLimitState {
    bool paused = false;
    bool loss_reported = false;  // the reading vanished while paused and that was said
    // Whether the latest look had a temperature; unset before the first look.
    std::optional<bool> had_reading;
};

struct TempLimitStep {
    TempLimitState state;
    std::vector<std::string> messages;  // what to log after "[gpuK] ", in order
};

// One look at a card's temperature (whole degrees as shown, ties to even) against the limit:
// pause at or above it, resume at limit - 5 or below. A paused card whose reading is gone
// stays paused (it may be hotter than ever) and says so once. A mining card whose reading
// goes is no longer guarded, and one whose reading comes (after a look without one) is
// guarded from now on: both are said when they happen. The first look says neither (start-up
// says, for each card without a reading, that the limit does not apply).
TempLimitStep apply_temp_limit(TempLimitState state, std::optional<double> celsius, unsigned limit);

// The start-up line for a card without a temperature at its first look.
std::string limit_does_not_apply(unsigned limit);

}  // namespace vl::health
