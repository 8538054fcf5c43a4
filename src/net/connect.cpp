#include "net/connect.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>

namespace vl {
namespace {

struct AddrInfoDeleter {
    void operator()(addrinfo* list) const noexcept { ::freeaddrinfo(list); }
};
using AddrInfoList = std::unique_ptr<addrinfo, AddrInfoDeleter>;

std::string describe_errno(int error) {
    return std::generic_category().message(error);
}

// getaddrinfo with the numeric-address form tried first, so an address needs no lookup.
Result<AddrInfoList> resolve(const std::string& host, const std::string& port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* list = nullptr;
    int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
    if (rc == EAI_NONAME) {
        hints.ai_flags = AI_NUMERICSERV;
        rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
    }
    if (rc != 0) {
        return Error{rc == EAI_SYSTEM ? describe_errno(errno) : std::string(::gai_strerror(rc))};
    }
    return AddrInfoList(list);
}

// 0 when connected, otherwise the errno of the failure.
int connect_blocking(int fd, const sockaddr* address, socklen_t length) {
    if (::connect(fd, address, length) == 0) return 0;
    if (errno != EINTR) return errno;
    // An interrupted connect goes on in the background; calling connect() again would only
    // report EALREADY, so wait for its outcome instead.
    pollfd waiter{fd, POLLOUT, 0};
    while (::poll(&waiter, 1, -1) < 0) {
        if (errno != EINTR) return errno;
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    return error;
}

}  // namespace

Result<FileDescriptor> connect_tcp(std::string_view host, std::uint16_t port) {
    auto resolved = resolve(std::string(host), std::to_string(port));
    if (!resolved) return resolved.error();
    std::string last_error = "could not resolve to any addresses";
    for (const addrinfo* a = resolved.value().get(); a != nullptr; a = a->ai_next) {
        FileDescriptor socket(
            ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol));
        if (!socket) {
            last_error = describe_errno(errno);
            continue;
        }
        const int error = connect_blocking(socket.get(), a->ai_addr, a->ai_addrlen);
        if (error == 0) return socket;
        last_error = describe_errno(error);
    }
    return Error{last_error};
}

}  // namespace vl
