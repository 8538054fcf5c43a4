#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Numbers as the benchmarks' tables print them.
namespace vl::bench {

// 4194304 -> "4,194,304".
inline std::string with_commas(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The value with that many decimals.
inline std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace vl::bench
