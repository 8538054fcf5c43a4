#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

// What the end-to-end tests set up in the loopback build to watch the temperature limit on
// software cards: a folder that stands for the machine's root when the sensors are looked
// for, and PCI addresses for cards whose driver gives none. Only the loopback build
// (variant_loopback.cpp) and the tests link this.
namespace vl {

struct SensorTestSetting {
    std::string sysfs_root;                  // stands for "/"
    std::vector<std::string> pci_addresses;  // card K's address at K; "" leaves it as it is
};

// VL_TEST_SENSOR_ROOT's folder and VL_TEST_PCI_ADDRESSES, a comma-separated list by card
// index ("0000:03:00.0,,0000:05:00.0").
Result<SensorTestSetting> parse_sensor_setting(std::string_view root, std::string_view addresses);

}  // namespace vl
