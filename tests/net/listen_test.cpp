#include "net/listen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "net/connect.h"

namespace vl {
namespace {

std::uint16_t port_of(int fd) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return address.ss_family == AF_INET6
               ? ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port)
               : ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

TEST(ListenTcp, ListensNonBlockingAndCloseOnExec) {
    auto listening = listen_tcp("127.0.0.1", 0);
    ASSERT_TRUE(listening) << listening.error().message;
    const int fd = listening.value().get();
    EXPECT_TRUE(::fcntl(fd, F_GETFL) & O_NONBLOCK);
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    const std::uint16_t port = port_of(fd);
    auto client = connect_tcp("127.0.0.1", port);
    EXPECT_TRUE(client) << client.error().message;
}

TEST(ListenTcp, ErrorsNameTheAddressAndTheReason) {
    auto first = listen_tcp("127.0.0.1", 0);
    ASSERT_TRUE(first);
    const std::uint16_t port = port_of(first.value().get());
    auto second = listen_tcp("127.0.0.1", port);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().message,
              "127.0.0.1:" + std::to_string(port) + ": Address already in use");

    auto foreign = listen_tcp("192.0.2.1", port);  // an address this machine does not have
    ASSERT_FALSE(foreign);
    EXPECT_EQ(foreign.error().message,
              "192.0.2.1:" + std::to_string(port) + ": Cannot assign requested address");

    auto v6 = listen_tcp("::1", 0);
    if (v6) {
        EXPECT_TRUE(connect_tcp("::1", port_of(v6.value().get())));
    } else {
        // A machine without IPv6 on loopback still names the address in brackets.
        EXPECT_EQ(v6.error().message.rfind("[::1]:0: ", 0), 0u) << v6.error().message;
    }
}

}  // namespace
}  // namespace vl
