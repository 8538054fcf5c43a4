#include "bin/vl-gpu-miner/test_sensors.h"

#include "health/hwmon.h"

namespace vl {

Result<SensorTestSetting> parse_sensor_setting(std::string_view root, std::string_view addresses) {
    if (root.empty()) return Error{"the sensor root is empty"};
    SensorTestSetting setting{std::string(root), {}};
    while (!addresses.empty()) {
        const std::size_t comma = addresses.find(',');
        const std::string_view item = addresses.substr(0, comma);
        if (!item.empty() && !health::is_pci_address(item)) {
            std::string message = "not a PCI address: ";
            message += item;
            return Error{message};
        }
        setting.pci_addresses.emplace_back(item);
        if (comma == std::string_view::npos) break;
        addresses.remove_prefix(comma + 1);
        if (addresses.empty()) setting.pci_addresses.emplace_back();  // a trailing comma
    }
    return setting;
}

}  // namespace vl
