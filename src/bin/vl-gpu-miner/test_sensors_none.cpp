// The production build: the sensors are always the machine's own.
#include "bin/vl-gpu-miner/test_sensors.h"

namespace vl {

std::optional<SensorTestSetting> requested_sensor_setting() {
    return std::nullopt;
}

}  // namespace vl
