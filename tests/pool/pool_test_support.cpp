#include "pool/pool_test_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vl::test {
namespace {

constexpr int SAFETY_LIMIT_MS = 30'000;

[[noreturn]] void die(const char* what) {
    std::perror(what);
    std::abort();
}

}  // namespace

SocketPair make_socket_pair() {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) die("socketpair");
    return {FileDescriptor(fds[0]), FileDescriptor(fds[1])};
}

Drain::Drain(FileDescriptor socket) : socket_(std::move(socket)) {
    thread_ = std::thread([this] {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::recv(socket_.get(), chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            bytes_.append(chunk, static_cast<std::size_t>(n));
        }
    });
}

Drain::~Drain() {
    if (thread_.joinable()) {
        ::shutdown(socket_.get(), SHUT_RDWR);
        thread_.join();
    }
}

std::string Drain::finish() {
    if (thread_.joinable()) thread_.join();
    return bytes_;
}

FakePool::FakePool() {
    listener_ = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!listener_) die("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_.get(), 4) != 0) {
        die("bind/listen");
    }
    socklen_t size = sizeof address;
    ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
}

bool FakePool::accept_connection() {
    pollfd waiter{listener_.get(), POLLIN, 0};
    if (::poll(&waiter, 1, SAFETY_LIMIT_MS) != 1) return false;
    connection_ = FileDescriptor(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!connection_) return false;
    const timeval limit{SAFETY_LIMIT_MS / 1000, 0};
    ::setsockopt(connection_.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return true;
}

std::string FakePool::read_line() {
    for (;;) {
        const std::size_t lf = pending_.find('\n');
        if (lf != std::string::npos) {
            std::string line = pending_.substr(0, lf + 1);
            pending_.erase(0, lf + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t n = ::recv(connection_.get(), chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::exchange(pending_, {});
        pending_.append(chunk, static_cast<std::size_t>(n));
    }
}

void FakePool::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(connection_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace vl::test
