#include "base/ip_address_text.h"

#include <cstddef>

#include "base/digits.h"

namespace vl {
namespace {

bool is_decimal_digit(char c) {
    return c >= '0' && c <= '9';
}

// The number of 16-bit groups in colon-separated groups (an IPv4 tail counts two), or -1 when
// one of them is malformed. "" is no group at all; a leading or trailing colon is malformed.
int group_count(std::string_view text, bool ipv4_tail_allowed) {
    if (text.empty()) return 0;
    int groups = 0;
    for (;;) {
        const std::size_t colon = text.find(':');
        const std::string_view group = text.substr(0, colon);
        if (colon == std::string_view::npos && ipv4_tail_allowed &&
            group.find('.') != std::string_view::npos) {
            return is_ipv4_address(group) ? groups + 2 : -1;
        }
        if (group.empty() || group.size() > 4) return -1;
        for (const char c : group) {
            if (!is_hex_digit(c)) return -1;
        }
        ++groups;
        if (colon == std::string_view::npos) return groups;
        text.remove_prefix(colon + 1);
    }
}

}  // namespace

bool is_ipv4_address(std::string_view text) {
    int parts = 0;
    for (;;) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
        int value = 0;
        for (const char c : part) {
            if (!is_decimal_digit(c)) return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return parts == 4;
}

bool is_ipv6_address(std::string_view text) {
    const std::size_t gap = text.find("::");
    if (gap == std::string_view::npos) return group_count(text, true) == 8;
    const std::string_view before = text.substr(0, gap);
    const std::string_view after = text.substr(gap + 2);
    if (after.find("::") != std::string_view::npos) return false;  // one "::" at most
    const int head = group_count(before, false);
    const int tail = group_count(after, true);
    // "::" stands for at least one group.
    return head >= 0 && tail >= 0 && head + tail <= 7;
}

}  // namespace vl
