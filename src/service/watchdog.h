#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "model/miner_status.h"

namespace vl {

// The watchdog interval a service manager asks for: WATCHDOG_USEC microseconds, when the
// variable holds a positive number and WATCHDOG_PID (if set) names this process. Values are
// nullptr where the variable is not set.
std::optional<std::chrono::microseconds> watchdog_interval(const char* usec, const char* pid,
                                                           long self_pid);

// The cards whose thread is stuck: inside a call into the driver past the time by which it
// must have returned (CardCounters::busy_until_ns), where no deadline of its own reaches it.
// A thread waiting for a job, paused, waiting to open its card again, or ended because its card
// is lost for good is not stuck. `now` is the steady time of the status's clock.
std::vector<std::size_t> stuck_cards(const MinerStatus& status, std::chrono::nanoseconds now);

}  // namespace vl
