#include "net/notify_socket.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <system_error>

namespace vl {

std::optional<std::string> notify_socket_address(std::string_view value) {
    if (value.size() < 2 || value.size() > sizeof(sockaddr_un::sun_path)) return std::nullopt;
    if (value.find('\0') != std::string_view::npos) return std::nullopt;
    std::string address(value);
    if (address.front() == '@') {
        address.front() = '\0';  // an abstract name
    } else if (address.front() != '/') {
        return std::nullopt;
    }
    // A path needs its terminating NUL inside sun_path; an abstract name is counted exactly.
    if (address.front() == '/' && address.size() >= sizeof(sockaddr_un::sun_path)) {
        return std::nullopt;
    }
    return address;
}

Result<NotifySocket> NotifySocket::open(std::string address) {
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Error{"socket: " + std::generic_category().message(errno)};
    return NotifySocket(FileDescriptor(fd), std::move(address));
}

bool NotifySocket::send(std::string_view message) const {
    sockaddr_un peer{};
    peer.sun_family = AF_UNIX;
    std::memcpy(peer.sun_path, address_.data(), address_.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address_.size());
    for (;;) {
        const ssize_t sent = ::sendto(socket_.get(), message.data(), message.size(), MSG_NOSIGNAL,
                                      reinterpret_cast<const sockaddr*>(&peer), length);
        if (sent >= 0) return static_cast<std::size_t>(sent) == message.size();
        if (errno != EINTR) return false;
    }
}

}  // namespace vl
