#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace vl {

// What a card's sensors said at one look. Every figure is optional: cards and drivers offer
// different sets, and a file or call that fails leaves its figure out.
struct CardReadings {
    std::optional<double> edge_celsius;      // the card's main temperature
    std::optional<double> junction_celsius;  // the hottest spot of the die, where offered
    std::optional<double> power_watts;       // board or package power
    std::optional<double> fan_percent;       // fan duty, 0..100 (NVML may report above 100)
    std::optional<std::uint32_t> fan_rpm;

    bool any() const noexcept {
        return edge_celsius || junction_celsius || power_watts || fan_percent || fan_rpm;
    }
};

// A card's efficiency: the hashes it made per joule, from its rate over an interval and the
// power it drew meanwhile. None without a power reading above zero: an unknown figure is never
// shown as 0.
inline std::optional<double> hashes_per_joule(double hashes_per_second,
                                              const std::optional<double>& power_watts) {
    if (!power_watts || !(*power_watts > 0.0) || !std::isfinite(hashes_per_second)) {
        return std::nullopt;
    }
    return hashes_per_second / *power_watts;
}

}  // namespace vl
