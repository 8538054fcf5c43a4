#include "health/sensors.h"

#include <algorithm>

namespace vl::health {

CardSensors::CardSensors(const std::vector<std::optional<std::string>>& pci_addresses,
                         const SensorSetup& setup) {
    bool nvml_tried = false;
    for (const auto& address : pci_addresses) {
        Source source;
        if (address) {
            if (auto files = find_hwmon_files(setup.sysfs_root, *address)) {
                source.kind = Kind::hwmon;
                source.hwmon = std::move(*files);
            } else {
                if (!nvml_tried) {
                    nvml_ = Nvml::open(setup.nvml_library.c_str());
                    nvml_tried = true;
                }
                if (nvml_ != nullptr && is_pci_address(*address)) {
                    source.nvml_device = nvml_->device_at(*address);
                    if (source.nvml_device != nullptr) source.kind = Kind::nvml;
                }
            }
        }
        sources_.push_back(std::move(source));
    }
}

bool CardSensors::any_sensors() const noexcept {
    return std::ranges::any_of(sources_, [](const Source& s) { return s.kind != Kind::none; });
}

std::optional<double> CardSensors::limit_celsius(std::size_t card,
                                                 const CardReadings& readings) const {
    const Source& source = sources_.at(card);
    const bool has_edge =
        source.kind == Kind::nvml || (source.kind == Kind::hwmon && source.hwmon.edge);
    return has_edge ? readings.edge_celsius : readings.junction_celsius;
}

std::vector<CardReadings> CardSensors::read() const {
    std::vector<CardReadings> readings(sources_.size());
    for (std::size_t k = 0; k < sources_.size(); ++k) {
        const Source& source = sources_[k];
        if (source.kind == Kind::hwmon) readings[k] = read_hwmon(source.hwmon);
        if (source.kind == Kind::nvml) readings[k] = nvml_->read(source.nvml_device);
    }
    return readings;
}

}  // namespace vl::health
