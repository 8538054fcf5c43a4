#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "health/pause_gate.h"
#include "health/sensors.h"
#include "health/temp_limit.h"
#include "model/card_readings.h"

namespace vl::health {

// How often the monitor looks at the cards.
inline constexpr std::chrono::milliseconds HEALTH_LOOK_INTERVAL{2000};

// The cards' health as the rest of the miner sees it: the latest readings, for the report and
// the status endpoint, and a pause gate per card, which the temperature limit closes and opens.
// Only the monitor's own thread reads sensors; everyone else copies what it published.
class HealthMonitor {
  public:
    HealthMonitor(CardSensors sensors, std::optional<unsigned> temp_limit);

    std::size_t card_count() const noexcept { return sensors_.card_count(); }
    bool any_sensors() const noexcept { return sensors_.any_sensors(); }

    // One look at every card with sensors (monitor thread only): publishes the readings and
    // applies the limit; gives the event lines to log ("[gpu1] paused: 91 C >= limit 90 C",
    // "[gpu0] temperature reading lost: --temp-limit 90 C no longer guards this card").
    std::vector<std::string> look();

    // The readings of the latest look, one per card (empty before the first and for cards
    // without sensors). Any thread.
    std::vector<CardReadings> latest() const;

    PauseGate& gate(std::size_t card) { return gates_[card]; }
    bool paused(std::size_t card) const { return gates_[card].paused(); }

  private:
    CardSensors sensors_;
    std::optional<unsigned> limit_;
    std::vector<TempLimitState> limit_states_;  // the monitor thread's only
    std::unique_ptr<PauseGate[]> gates_;
    mutable std::mutex mutex_;
    std::vector<CardReadings> latest_;  // guarded by mutex_
};

// The monitor thread's body: a look every interval, its event lines to `log` and its readings
// to `publish`, for ever.
[[noreturn]] void run_health_monitor(HealthMonitor& monitor,
                                     const std::function<void(std::string_view)>& log,
                                     const std::function<void(std::vector<CardReadings>)>& publish,
                                     std::chrono::milliseconds interval = HEALTH_LOOK_INTERVAL);

}  // namespace vl::health
