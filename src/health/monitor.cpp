#include "health/monitor.h"

namespace vl::health {

HealthMonitor::HealthMonitor(CardSensors sensors, std::optional<unsigned> temp_limit)
    : sensors_(std::move(sensors)),
      limit_(temp_limit),
      limit_states_(sensors_.card_count()),
      gates_(std::make_unique<PauseGate[]>(sensors_.card_count())) {}

HealthLook HealthMonitor::look() {
    std::vector<CardReadings> readings = sensors_.read();
    std::vector<std::string> events;
    if (limit_) {
        for (std::size_t k = 0; k < readings.size(); ++k) {
            if (!sensors_.has_sensors(k)) continue;
            const TempLimitStep step =
                apply_temp_limit(limit_states_[k], sensors_.limit_celsius(k, readings[k]), *limit_);
            if (step.state.paused && !limit_states_[k].paused) gates_[k].pause();
            if (!step.state.paused && limit_states_[k].paused) gates_[k].resume();
            limit_states_[k] = step.state;
            for (const std::string& message : step.messages) {
                events.push_back("[gpu" + std::to_string(k) + "] " + message);
            }
        }
    }
    return HealthLook{std::move(readings), std::move(events)};
}

void run_health_monitor(HealthMonitor& monitor, const std::function<void(std::string_view)>& log,
                        const std::function<void(std::vector<CardReadings>)>& publish,
                        const Clock& clock, std::chrono::milliseconds interval) {
    for (;;) {
        HealthLook look = monitor.look();
        for (const std::string& event : look.events) log(event);
        publish(std::move(look.readings));
        clock.sleep(interval);
    }
}

}  // namespace vl::health
