// The loopback build, which only tests and demos run: VL_TEST_SENSOR_ROOT and
// VL_TEST_PCI_ADDRESSES point the sensors at a fixture tree.
#include <cstdlib>

#include "base/console.h"
#include "bin/vl-gpu-miner/test_sensors.h"

namespace vl {

std::optional<SensorTestSetting> requested_sensor_setting() {
    const char* root = std::getenv("VL_TEST_SENSOR_ROOT");
    if (root == nullptr) return std::nullopt;
    const char* addresses = std::getenv("VL_TEST_PCI_ADDRESSES");
    auto setting = parse_sensor_setting(root, addresses == nullptr ? "" : addresses);
    if (!setting) {
        write_stderr("VL_TEST_SENSOR_ROOT ignored: " + setting.error().message + "\n");
        return std::nullopt;
    }
    return setting.value();
}

}  // namespace vl
