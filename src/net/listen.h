#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_descriptor.h"
#include "base/result.h"

struct sockaddr;  // the socket headers' address type

namespace vl {

// A listening TCP socket on a numeric IPv4 or IPv6 address (IPv6 only, never both), non-blocking
// and close-on-exec, for the status endpoint. The error names the address and the system's
// reason: "127.0.0.1:4068: Address already in use".
Result<FileDescriptor> listen_tcp(std::string_view address, std::uint16_t port);

// Ends an accepted connection from this side (shutdown both ways) while its owner still holds
// the descriptor: the owner's next read sees the end and closes it. For a server that must let
// go of a client that sends too slowly.
void cut_connection(int fd);

// Whether fd is a socket that listens for connections.
bool is_listening_socket(int fd);

// A connection taken from a listening socket, non-blocking and close-on-exec, with the address
// of its peer. Its taker closes fd or hands it on.
struct AcceptedConnection {
    int fd = -1;
    alignas(8) std::array<unsigned char, 128> address{};  // a sockaddr_storage
    unsigned address_size = 0;

    const sockaddr* peer() const noexcept;
    // The peer's address without its port, in numeric form ("127.0.0.2", "::1"): what tells
    // one client of a server from another. Empty for an address of another family.
    std::string peer_address() const;
};

// The next pending connection, or nullopt when none is left (or accepting failed).
std::optional<AcceptedConnection> accept_connection(int listening);

}  // namespace vl
