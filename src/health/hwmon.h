#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "model/card_readings.h"

// The kernel's hwmon files of a PCI card (amdgpu, i915/xe, nouveau):
// <root>/sys/bus/pci/devices/<address>/hwmon/hwmon*/. Which files exist is found once; later
// looks only read those.
namespace vl::health {

struct HwmonFiles {
    std::optional<std::filesystem::path> edge;      // temp1_input, millidegrees Celsius
    std::optional<std::filesystem::path> junction;  // tempN_input whose label says junction/hotspot
    std::optional<std::filesystem::path> power;     // power1_average, else power1_input; microwatts
    std::optional<std::filesystem::path> fan_rpm;   // fan1_input
    std::optional<std::filesystem::path> pwm;       // pwm1, 0..pwm1_max
    std::optional<std::filesystem::path> pwm_max;   // pwm1_max; without it the hwmon range 0..255

    bool empty() const noexcept { return !edge && !junction && !power && !fan_rpm && !pwm; }
};

// Whether the text is a PCI address as sysfs names devices ("0000:03:00.0"): hexadecimal
// domain, bus and device, a function digit. Anything else never becomes part of a path.
bool is_pci_address(std::string_view address);

// The sensor files of the card at that address under root ("/" on a real machine); nullopt when
// the address is malformed or the card offers no file the miner reads.
std::optional<HwmonFiles> find_hwmon_files(const std::filesystem::path& root,
                                           std::string_view address);

// A sysfs attribute's integer: optional "-", digits, then at most white space.
std::optional<std::int64_t> parse_sysfs_integer(std::string_view text);

// Reads the files found; a file that cannot be read or holds no number leaves its figure out.
CardReadings read_hwmon(const HwmonFiles& files);

}  // namespace vl::health
