#pragma once

#include <cstdint>
#include <string>

#include "base/number_text.h"

// Numbers as the benchmarks' tables print them.
namespace vl::bench {

using vl::fixed;

// 4194304 -> "4,194,304".
inline std::string with_commas(std::uint64_t value) {
    return grouped(value);
}

}  // namespace vl::bench
