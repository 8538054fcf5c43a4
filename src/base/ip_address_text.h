#pragma once

#include <string_view>

// Numeric IP addresses as text, checked without the socket library, for a command line that
// must tell a malformed address (an argument error) from one the machine cannot bind.
namespace vl {

// Dotted decimal: four parts 0..255, no leading zeros, no signs ("192.168.10.254").
bool is_ipv4_address(std::string_view text);

// The text forms of RFC 4291 without a zone: eight groups of 1 to 4 hexadecimal digits
// separated by colons, one "::" at most standing for one or more groups of zeros, and an
// IPv4 address in dotted decimal as the last two groups ("::ffff:10.0.0.1").
bool is_ipv6_address(std::string_view text);

}  // namespace vl
