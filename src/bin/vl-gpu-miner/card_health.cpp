#include "bin/vl-gpu-miner/card_health.h"

#include "base/console.h"
#include "bin/vl-gpu-miner/build_variant.h"
#include "mining/spawn.h"

namespace vl {

Result<std::shared_ptr<health::HealthMonitor>> start_health_monitor(
    const std::shared_ptr<MinerStatus>& status, std::optional<unsigned> temp_limit) {
    std::vector<std::optional<std::string>> addresses;
    for (const std::string& address : status->card_pci_addresses) {
        addresses.push_back(address.empty() ? std::nullopt : std::optional(address));
    }
    health::CardSensors sensors(addresses, sensor_setup());
    std::shared_ptr<health::HealthMonitor> monitor;
    std::vector<CardReadings> readings(addresses.size());
    if (sensors.any_sensors()) {
        monitor = std::make_shared<health::HealthMonitor>(std::move(sensors), temp_limit);
        // The first look here, so that the limit starts with the cards' first readings.
        health::HealthLook first = monitor->look();
        for (const std::string& event : first.events) log_line(event);
        readings = first.readings;
        status->publish_readings(std::move(first.readings));
    }
    if (temp_limit) {
        for (std::size_t k = 0; k < readings.size(); ++k) {
            if (!readings[k].edge_celsius && !readings[k].junction_celsius) {
                log_line("[gpu" + std::to_string(k) + "] " +
                         health::limit_does_not_apply(*temp_limit));
            }
        }
    }
    if (monitor == nullptr) return monitor;
    auto started = spawn_detached([monitor, status] {
        health::run_health_monitor(
            *monitor, [](std::string_view line) { log_line(line); },
            [&status = *status](std::vector<CardReadings> latest) {
                status.publish_readings(std::move(latest));
            },
            status->clock());
    });
    if (!started) return started.error();
    return monitor;
}

}  // namespace vl
