#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vl {

// An address in IPv6 form (IPv4 mapped), or nullopt when the text is not a numeric address.
std::optional<std::array<unsigned char, 16>> numeric_address(std::string_view text);

}  // namespace vl
