#include "health/hwmon.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "base/digits.h"
#include "base/file_descriptor.h"

namespace vl::health {
namespace fs = std::filesystem;
namespace {

bool all_hex(std::string_view text, std::size_t min, std::size_t max) {
    return text.size() >= min && text.size() <= max && std::ranges::all_of(text, is_hex_digit);
}

// The first 63 bytes of a small file, or nullopt when it cannot be opened or read. Opened
// without blocking so that a file that is not a plain attribute (a pipe) cannot hold us.
std::optional<std::string> read_small_file(const fs::path& path) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return std::nullopt;
    char buffer[64];
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer - 1);
    if (n < 0) return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::optional<std::int64_t> read_integer(const std::optional<fs::path>& path) {
    if (!path) return std::nullopt;
    const auto text = read_small_file(*path);
    if (!text) return std::nullopt;
    return parse_sysfs_integer(*text);
}

std::optional<fs::path> existing(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    return std::nullopt;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The tempN_input whose tempN_label names the junction (amdgpu: "junction"; others "hotspot").
std::optional<fs::path> junction_input(const fs::path& dir) {
    for (int n = 1; n <= 16; ++n) {
        const std::string stem = "temp" + std::to_string(n);
        const auto label = read_small_file(dir / (stem + "_label"));
        if (!label) continue;
        const std::string name = lower(*label);
        if (name.find("junction") == std::string::npos &&
            name.find("hotspot") == std::string::npos) {
            continue;
        }
        if (auto input = existing(dir / (stem + "_input"))) return input;
    }
    return std::nullopt;
}

// N of a folder named hwmonN, as the kernel names them; nullopt for any other name.
std::optional<unsigned> hwmon_number(std::string_view name) {
    constexpr std::string_view PREFIX = "hwmon";
    if (!name.starts_with(PREFIX)) return std::nullopt;
    name.remove_prefix(PREFIX.size());
    const auto number = decimal_value(name, std::numeric_limits<unsigned>::max());
    if (!number) return std::nullopt;
    return static_cast<unsigned>(*number);
}

HwmonFiles files_in(const fs::path& dir) {
    HwmonFiles files;
    files.edge = existing(dir / "temp1_input");
    files.junction = junction_input(dir);
    if (files.junction == files.edge) files.junction.reset();  // a card whose only sensor is it
    files.power = existing(dir / "power1_average");
    if (!files.power) files.power = existing(dir / "power1_input");
    files.fan_rpm = existing(dir / "fan1_input");
    files.pwm = existing(dir / "pwm1");
    if (files.pwm) files.pwm_max = existing(dir / "pwm1_max");
    return files;
}

}  // namespace

bool is_pci_address(std::string_view address) {
    // domain:bus:device.function
    const std::size_t first = address.find(':');
    if (first == std::string_view::npos) return false;
    const std::size_t second = address.find(':', first + 1);
    const std::size_t dot = address.find('.', first + 1);
    if (second == std::string_view::npos || dot == std::string_view::npos || dot < second) {
        return false;
    }
    const std::string_view function = address.substr(dot + 1);
    return all_hex(address.substr(0, first), 4, 8) &&
           all_hex(address.substr(first + 1, second - first - 1), 2, 2) &&
           all_hex(address.substr(second + 1, dot - second - 1), 2, 2) && function.size() == 1 &&
           function[0] >= '0' && function[0] <= '7';
}

std::optional<HwmonFiles> find_hwmon_files(const fs::path& root, std::string_view address) {
    if (!is_pci_address(address)) return std::nullopt;
    const fs::path hwmon = root / "sys/bus/pci/devices" / std::string(address) / "hwmon";
    std::error_code ec;
    // A card with several hwmon devices: the lowest number first, by number (hwmon2 before
    // hwmon10).
    std::vector<std::pair<unsigned, fs::path>> dirs;
    for (fs::directory_iterator it(hwmon, ec), end; !ec && it != end; it.increment(ec)) {
        if (const auto number = hwmon_number(it->path().filename().string())) {
            dirs.emplace_back(*number, it->path());
        }
    }
    std::ranges::sort(dirs);
    for (const auto& [number, dir] : dirs) {
        HwmonFiles files = files_in(dir);
        if (!files.empty()) return files;
    }
    return std::nullopt;
}

std::optional<std::int64_t> parse_sysfs_integer(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    constexpr auto MAX = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const auto magnitude = decimal_value(text, MAX);
    if (!magnitude) return std::nullopt;
    const auto value = static_cast<std::int64_t>(*magnitude);
    return negative ? -value : value;
}

CardReadings read_hwmon(const HwmonFiles& files) {
    CardReadings readings;
    if (const auto milli = read_integer(files.edge)) {
        readings.edge_celsius = static_cast<double>(*milli) / 1000.0;
    }
    if (const auto milli = read_integer(files.junction)) {
        readings.junction_celsius = static_cast<double>(*milli) / 1000.0;
    }
    if (const auto micro = read_integer(files.power); micro && *micro >= 0) {
        readings.power_watts = static_cast<double>(*micro) / 1e6;
    }
    if (const auto rpm = read_integer(files.fan_rpm);
        rpm && *rpm >= 0 && *rpm <= std::numeric_limits<std::uint32_t>::max()) {
        readings.fan_rpm = static_cast<std::uint32_t>(*rpm);
    }
    if (const auto pwm = read_integer(files.pwm); pwm && *pwm >= 0) {
        const std::optional<std::int64_t> max =
            files.pwm_max ? read_integer(files.pwm_max) : std::optional<std::int64_t>(255);
        if (max && *max > 0 && *pwm <= *max) {
            readings.fan_percent = static_cast<double>(*pwm) * 100.0 / static_cast<double>(*max);
        }
    }
    return readings;
}

}  // namespace vl::health
