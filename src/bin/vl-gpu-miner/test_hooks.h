#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "bin/vl-gpu-miner/card_faults.h"
#include "bin/vl-gpu-miner/test_sensors.h"

namespace vl {

// What the tests may ask of the loopback build, read once at start-up; the production build
// always has none.
struct TestHooks {
    std::vector<CardFault> faults;
    std::optional<SensorTestSetting> sensors;
    RecoveryWaits recovery_waits;
};

inline TestHooks requested_test_hooks() {
    return TestHooks{requested_card_faults(), requested_sensor_setting(),
                     requested_recovery_waits()};
}

}  // namespace vl
