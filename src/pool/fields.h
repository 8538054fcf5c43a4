#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Picking members out of one raw pool line without a JSON parser: a member is found by its
// quoted key wherever it stands (at any depth, even inside a string value). Every function here
// is a pure function of its arguments and accepts any bytes without failing loudly.
namespace vl {

// White space is the Unicode White_Space set: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 (matched in their UTF-8 forms).
std::string_view trim_leading_white_space(std::string_view text);
std::string_view trim_trailing_white_space(std::string_view text);
std::string_view trim_white_space(std::string_view text);

// The rest of the line after the first colon that follows the first "key" (quotes added
// here), leading white space removed. Runs to the end of the line; may be empty.
std::optional<std::string_view> raw_value(std::string_view line, std::string_view key);

// The text between the value's opening quote and the next quote; no escape processing.
std::optional<std::string> string_field(std::string_view line, std::string_view key);

// The leading run of ASCII digits of the value as an unsigned decimal; absent above 2^64 - 1.
std::optional<std::uint64_t> number_field(std::string_view line, std::string_view key);

// true / false when the "result" value begins with that word, otherwise absent.
std::optional<bool> result_flag(std::string_view line);

// A string member read as hex bytes: trimmed, every leading lower-case "0x" removed, then
// pairs of hex digits. Odd length or any non-hex character: absent. "" gives no bytes.
std::optional<std::vector<std::uint8_t>> hex_field(std::string_view line, std::string_view key);

// Every leading "0x" removed, one optional '+', then hex digits. 0 for anything that is not
// such a number or does not fit in 64 bits.
std::uint64_t parse_hex_u64(std::string_view text);

// Two lower-case hex digits per byte, high nibble first.
std::string to_hex(std::span<const std::uint8_t> bytes);

}  // namespace vl
