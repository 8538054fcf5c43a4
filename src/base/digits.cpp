#include "base/digits.h"

#include <charconv>
#include <system_error>

namespace vl {

bool is_hex_digit(char c) {
    return hex_digit_value(c) >= 0;
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint64_t> decimal_value(std::string_view digits, std::uint64_t max) {
    // from_chars takes no blank and, for an unsigned type, no sign: a leading '+' or '-' is
    // refused as any other character is, and a value past 64 bits is out of range.
    std::uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [at, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || at != end || value > max) return std::nullopt;
    return value;
}

std::size_t leading_decimal_digits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return n;
}

}  // namespace vl
