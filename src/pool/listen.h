#pragma once

#include <cstdint>
#include <string_view>

#include "model/file_descriptor.h"
#include "model/result.h"

namespace vl {

// A listening TCP socket on a numeric IPv4 or IPv6 address (IPv6 only, never both), non-blocking
// and close-on-exec, for the status endpoint. The error names the address and the system's
// reason: "127.0.0.1:4068: Address already in use".
Result<FileDescriptor> listen_tcp(std::string_view address, std::uint16_t port);

// Ends an accepted connection from this side (shutdown both ways) while its owner still holds
// the descriptor: the owner's next read sees the end and closes it. For a server that must let
// go of a client that sends too slowly.
void cut_connection(int fd);

}  // namespace vl
