#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/file_descriptor.h"
#include "base/result.h"

namespace vl {

// The socket address a service manager names in NOTIFY_SOCKET, as the bytes of sun_path: a file
// system path ("/run/systemd/notify"), or an abstract name given with a leading '@', which
// becomes a NUL byte. Nullopt for anything else (empty, relative, too long, a NUL inside).
std::optional<std::string> notify_socket_address(std::string_view value);

// The service manager's notification socket: each message is one datagram to it.
class NotifySocket {
  public:
    // A datagram socket for that address (see notify_socket_address).
    static Result<NotifySocket> open(std::string address);

    // Sends the message ("READY=1", "STATUS=...", "WATCHDOG=1", several separated by line
    // feeds) as one datagram; false when it could not be sent.
    bool send(std::string_view message) const;

  private:
    NotifySocket(FileDescriptor socket, std::string address)
        : socket_(std::move(socket)), address_(std::move(address)) {}

    FileDescriptor socket_;
    std::string address_;  // sun_path bytes
};

}  // namespace vl
