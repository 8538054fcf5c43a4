#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "health/monitor.h"
#include "model/miner_status.h"

namespace vl {

// Starts watching the cards' health: every card's sensors are looked for once (by its PCI
// address in the status, "" where unknown) and, when any card has some, a monitor thread reads
// them every few seconds, publishes them to the status and applies the temperature limit.
// nullptr when no card has a sensor: then nothing runs. A limit that some card cannot watch (no
// temperature at the first look) is said at once, for that card; the monitor says later when
// a card's temperature reading comes or goes.
Result<std::shared_ptr<health::HealthMonitor>> start_health_monitor(
    const std::shared_ptr<MinerStatus>& status, std::optional<unsigned> temp_limit);

}  // namespace vl
