#include "bin/vl-gpu-miner/option_values.h"

#include <algorithm>

#include "base/digits.h"
#include "base/ip_address_text.h"

namespace vl {
namespace {

bool all_decimal_digits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

}  // namespace

std::variant<ApiAddress, std::string> parse_api_address(std::string_view text) {
    ApiAddress address;
    std::string_view port_text = text;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return std::string("no ']' after the IPv6 address");
        address.host = std::string(text.substr(1, close - 1));
        if (!is_ipv6_address(address.host)) {
            return quoted(address.host) + " is not an IPv6 address";
        }
        if (close + 1 >= text.size() || text[close + 1] != ':') {
            return std::string("no ':PORT' after the IPv6 address");
        }
        port_text = text.substr(close + 2);
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        address.host = std::string(text.substr(0, colon));
        if (!is_ipv4_address(address.host)) {
            return quoted(address.host) +
                   " is not a numeric IPv4 address (write an IPv6 address in brackets)";
        }
        port_text = text.substr(colon + 1);
    } else {
        address.host = std::string(DEFAULT_API_HOST);
    }
    const bool digits_only =
        !port_text.empty() && port_text.size() <= 5 && all_decimal_digits(port_text);
    const auto port = digits_only ? decimal_value(port_text, 65535) : std::nullopt;
    if (!port || *port == 0) {
        return quoted(port_text) + " is not a port number (1 to 65535)";
    }
    address.port = static_cast<std::uint16_t>(*port);
    return address;
}

std::variant<std::vector<std::string>, std::string> parse_host_names(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view name = text.substr(start, comma - start);
        const bool host_name =
            !name.empty() && name.size() <= 253 && std::ranges::all_of(name, [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.';
            });
        if (!host_name) return quoted(name) + " is not a host name";
        names.emplace_back(name);
        if (comma == std::string_view::npos) return names;
        start = comma + 1;
    }
}

std::string format_api_address(const ApiAddress& address) {
    const bool ipv6 = address.host.find(':') != std::string::npos;
    return (ipv6 ? "[" + address.host + "]" : address.host) + ":" + std::to_string(address.port);
}

}  // namespace vl
