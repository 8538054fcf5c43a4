#pragma once

#include <cstdint>
#include <string_view>

#include "base/file_descriptor.h"
#include "base/result.h"

namespace vl {

// A blocking TCP connection to host:port, close-on-exec. A numeric IPv4 or IPv6 address is
// used without a lookup; otherwise the name is resolved and every address is tried in the
// order the resolver gives them. The error is the resolver's description or that of the last
// failed attempt ("could not resolve to any addresses" for an empty answer).
Result<FileDescriptor> connect_tcp(std::string_view host, std::uint16_t port);

}  // namespace vl
