#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Numbers read from text: the command line, the pool's fields and the card's sensor files all
// take their digits through these, so that each rule is written once.
namespace vl {

// Whether c is a hexadecimal digit, in either case.
bool is_hex_digit(char c);

// The value of a hexadecimal digit (0 to 15), in either case; -1 for any other character.
int hex_digit_value(char c);

// The value of a text of decimal digits alone (no sign, no blank), or nullopt when it is empty,
// holds anything else or is larger than max.
std::optional<std::uint64_t> decimal_value(
    std::string_view digits, std::uint64_t max = std::numeric_limits<std::uint64_t>::max());

// How many decimal digits text starts with.
std::size_t leading_decimal_digits(std::string_view text);

}  // namespace vl
