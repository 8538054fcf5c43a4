#include "api/host_check.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "net/numeric_address.h"

namespace vl {
namespace {

bool is_unspecified(const std::array<unsigned char, 16>& address) {
    constexpr std::array<unsigned char, 16> ANY6{};
    constexpr std::array<unsigned char, 16> ANY4{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    return address == ANY6 || address == ANY4;
}

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The host of a Host header without its port: "[::1]:4068" gives "::1" (numeric), "x:80"
// gives "x"; nullopt when what follows the host is not ":" and digits.
struct HostPart {
    std::string_view host;
    bool bracketed = false;
};
std::optional<HostPart> split_host(std::string_view header) {
    HostPart part;
    std::string_view rest;
    if (!header.empty() && header.front() == '[') {
        const std::size_t close = header.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        part.host = header.substr(1, close - 1);
        part.bracketed = true;
        rest = header.substr(close + 1);
    } else {
        const std::size_t colon = header.find(':');
        part.host = header.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : header.substr(colon);
    }
    if (!rest.empty()) {
        if (rest.front() != ':' || rest.size() > 6) return std::nullopt;
        if (!std::ranges::all_of(rest.substr(1), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
    }
    return part;
}

}  // namespace

bool is_loopback_address(std::string_view address) {
    const auto bytes = numeric_address(address);
    if (!bytes) return false;
    constexpr std::array<unsigned char, 16> LOOPBACK6{0, 0, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 1};
    const bool mapped_127 =
        std::all_of(bytes->begin(), bytes->begin() + 10, [](unsigned char b) { return b == 0; }) &&
        (*bytes)[10] == 0xFF && (*bytes)[11] == 0xFF && (*bytes)[12] == 127;
    return *bytes == LOOPBACK6 || mapped_127;
}

bool host_allowed(const HostPolicy& policy, std::optional<std::string_view> header) {
    if (!header) return true;
    const auto part = split_host(*header);
    if (!part || part->host.empty()) return false;
    const auto named = numeric_address(part->host);
    // An IPv6 address stands in brackets, an IPv4 one does not.
    if (named && part->bracketed == (part->host.find(':') == std::string_view::npos)) {
        return false;
    }
    const auto listening = numeric_address(policy.listen_address);
    if (named) {
        if (listening && *named == *listening) return true;
        if (listening && is_unspecified(*listening)) return true;
        if (is_loopback_address(policy.listen_address)) {
            return part->host == "127.0.0.1" || part->host == "::1";
        }
        return false;
    }
    const bool loopback_reaches =
        is_loopback_address(policy.listen_address) || (listening && is_unspecified(*listening));
    if (loopback_reaches && same_text_ignoring_case(part->host, "localhost")) return true;
    return std::ranges::any_of(policy.names, [&](const std::string& name) {
        return same_text_ignoring_case(part->host, name);
    });
}

}  // namespace vl
