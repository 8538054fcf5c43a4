#pragma once

#include <cstdint>
#include <string>

// Numbers as the console and the reports print them.
namespace vl {

// A whole number with thousands separators: 1850 -> "1,850".
std::string grouped(std::uint64_t value);

// The value with that many decimals, rounded to the nearest (exact ties to even).
std::string fixed(double value, int decimals);

// The shortest decimal text that reads back as the same finite double, as std::to_chars writes
// it; what the JSON and the Prometheus texts of the endpoint write their figures with.
std::string shortest_decimal(double value);

}  // namespace vl
