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

StdoutCapture::StdoutCapture() {
    std::fflush(stdout);
    char path[] = "/tmp/vl-pool-test-XXXXXX";
    file_ = ::mkstemp(path);
    if (file_ < 0) die("mkstemp");
    ::unlink(path);
    saved_ = ::dup(STDOUT_FILENO);
    if (saved_ < 0 || ::dup2(file_, STDOUT_FILENO) < 0) die("dup2");
}

StdoutCapture::~StdoutCapture() {
    finish();
}

std::string StdoutCapture::finish() {
    if (saved_ < 0) return text_;
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    saved_ = -1;
    char chunk[4096];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(file_, chunk, sizeof chunk, offset);
        if (n <= 0) break;
        text_.append(chunk, static_cast<std::size_t>(n));
        offset += n;
    }
    ::close(file_);
    // Anything that is not an event line (a test failure report) goes on to the real output.
    for (const std::string& line : split_lines(text_)) {
        if (!line.starts_with("[+")) std::fputs(line.c_str(), stdout);
    }
    std::fflush(stdout);
    return text_;
}

std::vector<std::string> event_messages(std::string_view text) {
    std::vector<std::string> messages;
    for (const std::string& line : split_lines(text)) {
        const std::size_t start = line.find("] ");
        std::string message = start == std::string::npos ? line : line.substr(start + 2);
        if (!message.empty() && message.back() == '\n') message.pop_back();
        messages.push_back(std::move(message));
    }
    return messages;
}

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

std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::size_t length = lf == std::string_view::npos ? bytes.size() : lf + 1;
        lines.emplace_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return lines;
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
