#include "net/numeric_address.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>

namespace vl {

std::optional<std::array<unsigned char, 16>> numeric_address(std::string_view text) {
    const std::string copy(text);
    std::array<unsigned char, 16> bytes{};
    in_addr v4{};
    if (::inet_pton(AF_INET, copy.c_str(), &v4) == 1) {
        bytes[10] = 0xFF;
        bytes[11] = 0xFF;
        std::memcpy(&bytes[12], &v4, 4);
        return bytes;
    }
    if (::inet_pton(AF_INET6, copy.c_str(), bytes.data()) == 1) return bytes;
    return std::nullopt;
}

}  // namespace vl
