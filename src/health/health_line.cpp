#include "health/health_line.h"

#include <vector>

#include "base/number_text.h"

namespace vl::health {
namespace {

std::string join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += ", ";
        text += part;
    }
    return text;
}

}  // namespace

std::optional<std::string> format_health_line(std::uint64_t card_index,
                                              const CardReadings& readings,
                                              double hashes_per_second) {
    if (!readings.any()) return std::nullopt;
    std::vector<std::string> parts;
    if (readings.edge_celsius) {
        std::string part = fixed(*readings.edge_celsius, 0) + " C";
        if (readings.junction_celsius) {
            part += " (hotspot " + fixed(*readings.junction_celsius, 0) + " C)";
        }
        parts.push_back(part);
    } else if (readings.junction_celsius) {
        parts.push_back("hotspot " + fixed(*readings.junction_celsius, 0) + " C");
    }
    if (readings.power_watts) parts.push_back(fixed(*readings.power_watts, 0) + " W");
    if (readings.fan_percent && readings.fan_rpm) {
        parts.push_back("fan " + fixed(*readings.fan_percent, 0) + "% (" +
                        grouped(*readings.fan_rpm) + " RPM)");
    } else if (readings.fan_percent) {
        parts.push_back("fan " + fixed(*readings.fan_percent, 0) + "%");
    } else if (readings.fan_rpm) {
        parts.push_back("fan " + grouped(*readings.fan_rpm) + " RPM");
    }
    if (const auto efficiency = hashes_per_joule(hashes_per_second, readings.power_watts)) {
        parts.push_back(fixed(*efficiency / 1e6, 1) + " MH/J");
    }
    return "[gpu" + std::to_string(card_index) + "] " + join(parts);
}

std::vector<std::string> format_health_lines(const std::vector<CardReadings>& readings,
                                             const std::vector<double>& rates) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < readings.size(); ++k) {
        const double rate = k < rates.size() ? rates[k] : 0.0;
        if (auto line = format_health_line(k, readings[k], rate)) lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace vl::health
