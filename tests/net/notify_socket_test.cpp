#include "net/notify_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace vl {
namespace {

TEST(NotifySocketAddress, PathsAndAbstractNamesOnly) {
    struct Case {
        std::string value;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"/run/systemd/notify", "/run/systemd/notify"},
        {"@/org/freedesktop/systemd1/notify/123",
         std::string("\0/org/freedesktop/systemd1/notify/123", 37)},
        {"", std::nullopt},
        {"@", std::nullopt},
        {"relative/path", std::nullopt},
        {"vsock:2:1234", std::nullopt},
        {"/" + std::string(106, 'a'), "/" + std::string(106, 'a')},
        {"/" + std::string(107, 'a'), std::nullopt},  // no room for the path's end in sun_path
        {"@" + std::string(107, 'a'), std::string(1, '\0') + std::string(107, 'a')},
        {"@" + std::string(108, 'a'), std::nullopt},
        {std::string("/a\0b", 4), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notify_socket_address(c.value), c.expected) << c.value.size();
    }
}

// A datagram socket bound to the given sun_path bytes; -1 on failure.
int bound_datagram_socket(const std::string& path_bytes) {
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path_bytes.data(), path_bytes.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path_bytes.size());
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) return -1;
    return fd;
}

TEST(NotifySocket, EachMessageIsOneDatagramToPathOrAbstractName) {
    const std::string dir =
        std::filesystem::temp_directory_path() / ("vl-notify-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string names[] = {dir + "/notify", "@vl-notify-test-" + std::to_string(::getpid())};
    for (const std::string& name : names) {
        const auto address = notify_socket_address(name);
        ASSERT_TRUE(address) << name;
        const int receiver = bound_datagram_socket(*address);
        ASSERT_GE(receiver, 0) << name;
        auto socket = NotifySocket::open(*address);
        ASSERT_TRUE(socket.ok());
        EXPECT_TRUE(socket.value().send("READY=1\nSTATUS=1 of 1 cards mining"));
        EXPECT_TRUE(socket.value().send("WATCHDOG=1"));
        char buffer[256];
        ssize_t n = ::recv(receiver, buffer, sizeof buffer, 0);
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(n)),
                  "READY=1\nSTATUS=1 of 1 cards mining");
        n = ::recv(receiver, buffer, sizeof buffer, 0);
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(n)), "WATCHDOG=1");
        ::close(receiver);
    }
    // Nobody listening: the send fails, nothing more.
    auto nobody = NotifySocket::open(dir + "/nobody");
    ASSERT_TRUE(nobody.ok());
    EXPECT_FALSE(nobody.value().send("WATCHDOG=1"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vl
