#pragma once

#include <string>

namespace vl {

// The shortest decimal text that reads back as the same finite double, as std::to_chars writes
// it; what the JSON and the Prometheus texts of the endpoint write their figures with.
std::string shortest_decimal(double value);

}  // namespace vl
