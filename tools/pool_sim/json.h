#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vl::sim {

// One JSON value as the simulator reads it from a miner's request line.
struct JsonValue {
    enum class Kind { null, boolean, number, string, array, object };

    Kind kind = Kind::null;
    bool boolean = false;
    std::string text;  // the decoded string, or the number exactly as written
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;  // in the order written

    bool is(Kind k) const noexcept { return kind == k; }
    // The first member named key of an object; nullptr when absent or not an object.
    const JsonValue* find(std::string_view key) const noexcept;
    // A string member's text; nullopt when absent or not a string.
    std::optional<std::string> string_member(std::string_view key) const;
    // A non-negative integer written without fraction or exponent that fits 64 bits.
    std::optional<std::uint64_t> as_u64() const noexcept;
};

// Parses one complete JSON text (white space around it allowed, a trailing CR included).
// Strings must be valid UTF-8; nesting deeper than MAX_JSON_DEPTH fails.
std::optional<JsonValue> parse_json(std::string_view text);

inline constexpr int MAX_JSON_DEPTH = 64;

// The text as a JSON string literal, quotes included.
std::string json_quote(std::string_view text);

}  // namespace vl::sim
