#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "health/pause_gate.h"
#include "health/sensors.h"
#include "health/temp_limit.h"
#include "model/card_readings.h"

namespace vl::health {

// How often the monitor looks at the cards.
inline constexpr std::chrono::milliseconds HEALTH_LOOK_INTERVAL{2000};

// What one look at the cards found: every card's readings (empty for a card without sensors)
// and the event lines to log.
struct HealthLook {
    std::vector<CardReadings> readings;
    std::vector<std::string> events;
};

// The cards' sensors and the temperature limit: a pause gate per card, which the limit closes
// and opens. Only the monitor's own thread reads sensors; it publishes what it read (to the
// status, which keeps the latest readings for the report and the endpoint).
class HealthMonitor {
  public:
    HealthMonitor(CardSensors sensors, std::optional<unsigned> temp_limit);

    std::size_t card_count() const noexcept { return sensors_.card_count(); }
    bool any_sensors() const noexcept { return sensors_.any_sensors(); }

    // One look at every card with sensors (monitor thread only): applies the limit and gives
    // the readings and the event lines to log ("[gpu1] paused: 91 C >= limit 90 C",
    // "[gpu0] temperature reading lost: --temp-limit 90 C no longer guards this card").
    HealthLook look();

    PauseGate& gate(std::size_t card) { return gates_[card]; }
    bool paused(std::size_t card) const { return gates_[card].paused(); }

  private:
    CardSensors sensors_;
    std::optional<unsigned> limit_;
    std::vector<TempLimitState> limit_states_;  // the monitor thread's only
    std::unique_ptr<PauseGate[]> gates_;
};

// The monitor thread's body: a look every interval (waited on `clock`), its event lines to
// `log` and its readings to `publish`, for ever.
[[noreturn]] void run_health_monitor(HealthMonitor& monitor,
                                     const std::function<void(std::string_view)>& log,
                                     const std::function<void(std::vector<CardReadings>)>& publish,
                                     const Clock& clock,
                                     std::chrono::milliseconds interval = HEALTH_LOOK_INTERVAL);

}  // namespace vl::health
