#include "base/number_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace vl {

std::string grouped(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string shortest_decimal(double value) {
    char text[64];
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
#else
    // GCC 10's C++ library, which the portable build links, has no floating-point to_chars: the
    // fewest significant digits that read back the same (the program keeps the "C" locale).
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
#endif
}

}  // namespace vl
