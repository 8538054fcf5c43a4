#include "endpoint_clients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace vl::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The start of a request that never ends: a slow client sends it a byte at a time, then 'a's.
constexpr std::string_view SLOW_REQUEST = "GET /summary HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
// How often the slow clients' thread looks at its connections (and opens again those let go).
constexpr auto SLOW_LOOK_EVERY = 20ms;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Sends all of `text` on a non-blocking connection, waiting for room until `deadline`.
bool send_all(int fd, std::string_view text, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiter{fd, POLLOUT, 0};
        if (left.count() <= 0 || ::poll(&waiter, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
    }
    return true;
}

// Reads until the peer closes or `deadline`: the text read, and whether the peer closed.
bool read_to_end(int fd, std::string& text, Clock::time_point deadline) {
    char buffer[8192];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiter{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waiter, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0) return true;
        if (n < 0) return errno == ECONNRESET;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

int connect_from(const std::string& source, std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // The local port is chosen at connect, per destination: many connections from one address.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::inet_pton(AF_INET, source.c_str(), &from.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 &&
         errno != EINPROGRESS)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

SlowClients::SlowClients(Setting setting)
    : setting_(setting), slow_(static_cast<std::size_t>(setting.connections)) {
    thread_ = std::thread([this] { run(); });
}

SlowClients::~SlowClients() {
    stop_ = true;
    thread_.join();
    for (const Slow& slow : slow_) {
        if (slow.fd >= 0) ::close(slow.fd);
    }
}

bool SlowClients::ended(const Slow& slow) const {
    char byte = 0;
    const ssize_t n = ::recv(slow.fd, &byte, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

void SlowClients::trickle(Slow& slow, Clock::time_point now) const {
    if (setting_.idle || now < slow.next_byte) return;
    const char byte = slow.sent < SLOW_REQUEST.size() ? SLOW_REQUEST[slow.sent] : 'a';
    // Not yet connected: the same byte again on the next look.
    if (::send(slow.fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) return;
    ++slow.sent;
    slow.next_byte = now + setting_.byte_every;
}

void SlowClients::run() {
    while (!stop_) {
        std::size_t open = 0;
        for (std::size_t i = 0; i < slow_.size(); ++i) {
            Slow& slow = slow_[i];
            if (slow.fd >= 0 && ended(slow)) {
                ::close(slow.fd);
                slow.fd = -1;
                ++let_go_;
            }
            if (slow.fd < 0) {
                slow = Slow{
                    connect_from(address(static_cast<int>(i) % setting_.addresses), setting_.port),
                    0, Clock::now()};
            }
            if (slow.fd < 0) continue;
            ++open;
            trickle(slow, Clock::now());
        }
        open_ = open;
        std::this_thread::sleep_for(SLOW_LOOK_EVERY);
    }
}

HonestTry honest_request(const std::string& source, std::uint16_t port, const std::string& path,
                         std::chrono::milliseconds timeout) {
    const auto started = Clock::now();
    const auto deadline = started + timeout;
    const int fd = connect_from(source, port);
    if (fd < 0) return {false, seconds_since(started)};
    const std::string request =
        "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    std::string reply;
    const bool whole = send_all(fd, request, deadline) && read_to_end(fd, reply, deadline);
    ::close(fd);
    const bool answered = whole && reply.rfind("HTTP/1.1 200 ", 0) == 0 &&
                          reply.find("\r\n\r\n") != std::string::npos;
    return {answered, seconds_since(started)};
}

std::vector<HonestTry> honest_tries(const std::string& source, std::uint16_t port, int tries,
                                    std::chrono::milliseconds pause) {
    std::vector<HonestTry> record;
    for (int i = 0; i < tries; ++i) {
        record.push_back(honest_request(source, port, "/summary", 10s));
        std::this_thread::sleep_for(pause);
    }
    return record;
}

std::string describe_tries(const std::vector<HonestTry>& tries, double within_seconds) {
    std::vector<double> answered;
    std::size_t within = 0;
    for (const HonestTry& t : tries) {
        if (!t.answered) continue;
        answered.push_back(t.seconds);
        if (t.seconds <= within_seconds) ++within;
    }
    std::sort(answered.begin(), answered.end());
    char text[160];
    std::snprintf(text, sizeof text, "%zu/%zu within %.0f s, %zu answered", within, tries.size(),
                  within_seconds, answered.size());
    std::string line = text;
    if (!answered.empty()) {
        std::snprintf(text, sizeof text, ", median %.4f s, slowest %.4f s",
                      answered[answered.size() / 2], answered.back());
        line += text;
    }
    return line;
}

FloodCount paced_flood(std::uint16_t port, std::chrono::seconds length) {
    FloodCount count;
    const auto end = Clock::now() + length;
    auto next = Clock::now();
    while (Clock::now() < end) {
        const char* path = count.sent % 2 ? "/metrics" : "/summary";
        if (honest_request("127.0.0.1", port, path, 2s).answered) ++count.answered;
        ++count.sent;
        next += 1ms;
        std::this_thread::sleep_until(next);
    }
    return count;
}

}  // namespace vl::bench
