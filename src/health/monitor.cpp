#include "health/monitor.h"

#include <thread>

namespace vl::health {

HealthMonitor::HealthMonitor(CardSensors sensors, std::optional<unsigned> temp_limit)
    : sensors_(std::move(sensors)),
      limit_(temp_limit),
      limit_states_(sensors_.card_count()),
      gates_(std::make_unique<PauseGate[]>(sensors_.card_count())),
      latest_(sensors_.card_count()) {}

std::vector<std::string> HealthMonitor::look() {
    std::vector<CardReadings> readings = sensors_.read();  // no lock held while reading files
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
    const std::lock_guard lock(mutex_);
    latest_ = std::move(readings);
    return events;
}

std::vector<CardReadings> HealthMonitor::latest() const {
    const std::lock_guard lock(mutex_);
    return latest_;
}

void run_health_monitor(HealthMonitor& monitor, const std::function<void(std::string_view)>& log,
                        const std::function<void(std::vector<CardReadings>)>& publish,
                        std::chrono::milliseconds interval) {
    for (;;) {
        for (const std::string& event : monitor.look()) log(event);
        publish(monitor.latest());
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace vl::health
