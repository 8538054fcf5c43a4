#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/card_readings.h"

namespace vl::health {

// The report's line for a card with readings, for example
// "[gpu0] 64 C (hotspot 78 C), 182 W, fan 55% (1,850 RPM), 37.4 MH/J": only the figures the
// card offers, and its efficiency (millions of hashes per joule, from its rate over the same
// interval) where its power is known. Nothing for a card without readings.
std::optional<std::string> format_health_line(std::uint64_t card_index,
                                              const CardReadings& readings,
                                              double hashes_per_second);

// The health lines of a report: one per card with readings, in card order. rates: each card's
// hashes per second over the report's interval.
std::vector<std::string> format_health_lines(const std::vector<CardReadings>& readings,
                                             const std::vector<double>& rates);

}  // namespace vl::health
