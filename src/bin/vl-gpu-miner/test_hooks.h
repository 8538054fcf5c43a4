#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "bin/vl-gpu-miner/card_hooks.h"
#include "bin/vl-gpu-miner/test_sensors.h"

namespace vl {

// What the tests may ask of the loopback build, read once at start-up; the production build
// always has none (its card hooks are the plain ones).
struct TestHooks {
    std::shared_ptr<CardHooks> cards;
    std::optional<SensorTestSetting> sensors;
    RecoveryWaits recovery_waits;
};

inline TestHooks requested_test_hooks() {
    return TestHooks{requested_card_hooks(), requested_sensor_setting(),
                     requested_recovery_waits()};
}

}  // namespace vl
