#pragma once

#include <optional>

#include "bin/vl-gpu-miner/card_faults.h"
#include "bin/vl-gpu-miner/test_sensors.h"

namespace vl {

// What the tests may ask of the loopback build, read once at start-up; the production build
// always has none.
struct TestHooks {
    std::optional<CardFault> fault;
    std::optional<SensorTestSetting> sensors;
};

inline TestHooks requested_test_hooks() {
    return TestHooks{requested_card_fault(), requested_sensor_setting()};
}

}  // namespace vl
