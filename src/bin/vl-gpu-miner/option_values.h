#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The values of the options that have a form of their own, each read by its parser.
namespace vl {

// Where the status endpoint listens: a numeric IPv4 address or an IPv6 address (without its
// brackets), and a port from 1 up.
struct ApiAddress {
    std::string host;
    std::uint16_t port = 0;
    bool operator==(const ApiAddress&) const = default;
};

inline constexpr std::string_view DEFAULT_API_HOST = "127.0.0.1";

// "PORT" (on 127.0.0.1), "A.B.C.D:PORT" or "[IPv6]:PORT"; the error says what is wrong.
std::variant<ApiAddress, std::string> parse_api_address(std::string_view text);

// --api-hosts's value: host names (letters, digits, '-' and '.') separated by commas; the
// error says what is wrong.
std::variant<std::vector<std::string>, std::string> parse_host_names(std::string_view text);

// "127.0.0.1:4068", "[::1]:4068".
std::string format_api_address(const ApiAddress& address);

}  // namespace vl
