#pragma once

#include <string>

namespace vl::bench {

// "AMD EPYC (family 26 model 2), 2 logical CPUs, AVX-512": what /proc/cpuinfo says about the
// processor the figures were measured on.
std::string describe_cpu();

}  // namespace vl::bench
