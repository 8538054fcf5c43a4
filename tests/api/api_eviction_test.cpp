// The status endpoint at capacity, against real connections on loopback from several client
// addresses (the test program's own network namespace): a newcomer takes the place of the
// connection that has waited longest without a complete request, and an address at its share is
// refused without another being let go. The server's deadlines are an hour here, so that every
// connection it closes is one it chose to close, whatever the machine's speed.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "api/api_server.h"
#include "api/http_client.h"
#include "net/listen.h"

namespace vl {
namespace {

using namespace std::chrono_literals;

// The program's capacity and share, with deadlines no test reaches.
constexpr ApiLimits LIMITS{API_CONNECTION_LIMIT, API_PER_ADDRESS_CONNECTIONS, 1h, 1h};

class ApiEviction : public ::testing::Test {
  protected:
    ApiEviction() {
        auto listening = listen_tcp("127.0.0.1", 0);
        EXPECT_TRUE(listening);
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        ::getsockname(listening.value().get(), reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
        auto started = ApiServer::start(std::move(listening).value(), status,
                                        ApiIdentity{"1.1", "a/1"}, {}, LIMITS);
        EXPECT_TRUE(started);
        server = std::move(started).value();
    }
    ~ApiEviction() override {
        for (const int fd : slow) ::close(fd);
    }

    // A connection from `source` that sends the start of a request and never its end.
    void open_slow(const char* source) {
        const int fd = test::connect_loopback(port, source);
        ASSERT_GE(fd, 0) << source;
        const std::string start = "GET /summary HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: a";
        ASSERT_EQ(::send(fd, start.data(), start.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(start.size()));
        slow.push_back(fd);
    }

    // A whole request from `source`; its status, 0 when the connection ended without an answer.
    int honest(const char* source) const {
        const auto reply = test::http_request(port, "GET", "/summary", 30s, source);
        return reply ? reply->status : 0;
    }

    const MinerStatus status{"w.rig", "d.devfee", {"card"}};
    std::uint16_t port = 0;
    std::unique_ptr<ApiServer> server;
    std::vector<int> slow;  // in the order they were opened
};

// Whether the server still holds a slow connection: nothing to read, no end.
bool held(int fd) {
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// Whether the server has let a connection go: its end (or a reset) comes, within 10 s (it is
// sent before the newcomer is even taken).
bool let_go(int fd) {
    pollfd waiter{fd, POLLIN, 0};
    if (::poll(&waiter, 1, 10'000) != 1) return false;
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno == ECONNRESET);
}

TEST_F(ApiEviction, ANewcomerAtCapacityTakesThePlaceOfTheLongestWaiting) {
    // Slow connections from two addresses, half the capacity each; a whole request between the
    // last two makes sure the server has taken all the others before it.
    const char* attackers[] = {"127.0.0.2", "127.0.0.3"};
    for (unsigned k = 0; k + 1 < API_CONNECTION_LIMIT; ++k) open_slow(attackers[k % 2]);
    ASSERT_EQ(honest("127.0.0.9"), 200);
    open_slow("127.0.0.3");
    // Both addresses hold their share: another from one of them is refused, nobody let go.
    EXPECT_EQ(honest("127.0.0.2"), 0);
    EXPECT_TRUE(held(slow[0]));

    // Each honest newcomer, from addresses of their own, is answered in the place of the
    // oldest. An answered one leaves room behind: a slow one from elsewhere fills it first.
    const char* newcomers[] = {"127.0.0.4", "127.0.0.5", "127.0.0.4"};
    for (std::size_t k = 0; k < std::size(newcomers); ++k) {
        SCOPED_TRACE(newcomers[k]);
        if (k > 0) open_slow("127.0.0.6");
        EXPECT_EQ(honest(newcomers[k]), 200);
        EXPECT_TRUE(let_go(slow[k])) << "slow connection " << k;
    }
    std::size_t still_held = 0;
    for (std::size_t k = std::size(newcomers); k < slow.size(); ++k) {
        if (held(slow[k])) ++still_held;
    }
    EXPECT_EQ(still_held, slow.size() - std::size(newcomers));
    // The address of two of those let go has room again, and is answered in another's place.
    open_slow("127.0.0.6");
    EXPECT_EQ(honest("127.0.0.2"), 200);
    EXPECT_TRUE(let_go(slow[3]));
    EXPECT_TRUE(held(slow[4]));
}

}  // namespace
}  // namespace vl
