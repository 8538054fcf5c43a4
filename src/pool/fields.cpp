#include "pool/fields.h"

#include <array>
#include <limits>

#include "base/digits.h"

namespace vl {
namespace {

// The UTF-8 forms of the White_Space characters.
constexpr std::array<std::string_view, 25> WHITE_SPACE = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

std::size_t white_space_at_start(std::string_view text) {
    for (const std::string_view w : WHITE_SPACE) {
        if (text.starts_with(w)) return w.size();
    }
    return 0;
}

std::size_t white_space_at_end(std::string_view text) {
    for (const std::string_view w : WHITE_SPACE) {
        if (text.ends_with(w)) return w.size();
    }
    return 0;
}

std::string_view strip_hex_prefixes(std::string_view text) {
    while (text.starts_with("0x")) text.remove_prefix(2);
    return text;
}

}  // namespace

std::string_view trim_leading_white_space(std::string_view text) {
    while (const std::size_t n = white_space_at_start(text)) text.remove_prefix(n);
    return text;
}

std::string_view trim_trailing_white_space(std::string_view text) {
    while (const std::size_t n = white_space_at_end(text)) text.remove_suffix(n);
    return text;
}

std::string_view trim_white_space(std::string_view text) {
    return trim_trailing_white_space(trim_leading_white_space(text));
}

std::optional<std::string_view> raw_value(std::string_view line, std::string_view key) {
    std::string pattern;
    pattern.reserve(key.size() + 2);
    pattern.push_back('"');
    pattern.append(key);
    pattern.push_back('"');
    const std::size_t at = line.find(pattern);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t colon = line.find(':', at + pattern.size());
    if (colon == std::string_view::npos) return std::nullopt;
    return trim_leading_white_space(line.substr(colon + 1));
}

std::optional<std::string> string_field(std::string_view line, std::string_view key) {
    const auto raw = raw_value(line, key);
    if (!raw || raw->empty() || raw->front() != '"') return std::nullopt;
    const std::size_t close = raw->find('"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(raw->substr(1, close - 1));
}

std::optional<std::uint64_t> number_field(std::string_view line, std::string_view key) {
    const auto raw = raw_value(line, key);
    if (!raw) return std::nullopt;
    // The whole run of digits counts: one too large for 64 bits is no number.
    return decimal_value(raw->substr(0, leading_decimal_digits(*raw)));
}

std::optional<bool> result_flag(std::string_view line) {
    const auto raw = raw_value(line, "result");
    if (!raw) return std::nullopt;
    if (raw->starts_with("true")) return true;
    if (raw->starts_with("false")) return false;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> hex_field(std::string_view line, std::string_view key) {
    const auto text = string_field(line, key);
    if (!text) return std::nullopt;
    const std::string_view digits = strip_hex_prefixes(trim_white_space(*text));
    if (digits.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hex_digit_value(digits[i]);
        const int low = hex_digit_value(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::uint64_t parse_hex_u64(std::string_view text) {
    text = strip_hex_prefixes(text);
    if (text.empty() || text == "+" || text == "-") return 0;
    if (text.front() == '+') text.remove_prefix(1);
    std::uint64_t value = 0;
    for (const char c : text) {
        const int d = hex_digit_value(c);
        if (d < 0) return 0;
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) return 0;
        value = (value << 4) | static_cast<std::uint64_t>(d);
    }
    return value;
}

std::string to_hex(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        text.push_back(DIGITS[b >> 4]);
        text.push_back(DIGITS[b & 0x0F]);
    }
    return text;
}

}  // namespace vl
