#include "net/listen.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>

namespace vl {
namespace {

// Room for as many connections as the status endpoint serves, arriving at once (slow clients
// cut together at their deadline come back together): a connection the queue has no room for
// waits for the kernel to retry after a second.
constexpr int LISTEN_BACKLOG = 256;

struct AddrInfoDeleter {
    void operator()(addrinfo* list) const noexcept { ::freeaddrinfo(list); }
};

}  // namespace

Result<FileDescriptor> listen_tcp(std::string_view address, std::uint16_t port) {
    const std::string host(address);
    const std::string shown = (host.find(':') != std::string::npos ? "[" + host + "]" : host) +
                              ":" + std::to_string(port);
    const auto failed = [&shown](int error) {
        return Error{shown + ": " + std::generic_category().message(error)};
    };

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (rc != 0) {
        return Error{shown + ": " +
                     (rc == EAI_SYSTEM ? std::generic_category().message(errno)
                                       : std::string(::gai_strerror(rc)))};
    }
    const std::unique_ptr<addrinfo, AddrInfoDeleter> list(found);

    FileDescriptor socket(::socket(
        found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, found->ai_protocol));
    if (!socket) return failed(errno);
    const int on = 1;
    // A restarted miner can take its port back while old connections linger in TIME_WAIT.
    ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (found->ai_family == AF_INET6) {
        ::setsockopt(socket.get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    }
    if (::bind(socket.get(), found->ai_addr, found->ai_addrlen) != 0) return failed(errno);
    if (::listen(socket.get(), LISTEN_BACKLOG) != 0) return failed(errno);
    return socket;
}

void cut_connection(int fd) {
    ::shutdown(fd, SHUT_RDWR);
}

bool is_listening_socket(int fd) {
    int accepting = 0;
    socklen_t size = sizeof accepting;
    return ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) == 0 && accepting != 0;
}

const sockaddr* AcceptedConnection::peer() const noexcept {
    return reinterpret_cast<const sockaddr*>(address.data());
}

std::string AcceptedConnection::peer_address() const {
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = nullptr;
    if (peer()->sa_family == AF_INET) {
        bytes = &reinterpret_cast<const sockaddr_in*>(address.data())->sin_addr;
    } else if (peer()->sa_family == AF_INET6) {
        bytes = &reinterpret_cast<const sockaddr_in6*>(address.data())->sin6_addr;
    }
    if (bytes == nullptr || ::inet_ntop(peer()->sa_family, bytes, text, sizeof text) == nullptr) {
        return {};
    }
    return text;
}

std::optional<AcceptedConnection> accept_connection(int listening) {
    static_assert(sizeof(sockaddr_storage) == sizeof(AcceptedConnection::address));
    static_assert(alignof(sockaddr_storage) <= 8);
    AcceptedConnection accepted;
    socklen_t size = sizeof accepted.address;
    accepted.fd = ::accept4(listening, reinterpret_cast<sockaddr*>(accepted.address.data()), &size,
                            SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted.fd < 0) return std::nullopt;
    accepted.address_size = size;
    return accepted;
}

}  // namespace vl
