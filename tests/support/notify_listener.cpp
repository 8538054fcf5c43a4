#include "support/notify_listener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vl::test {

NotifyListener::NotifyListener() {
    socket_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const std::string name = "vl-notify-test-" + std::to_string(::getpid()) + "-" +
                             std::to_string(reinterpret_cast<std::uintptr_t>(this));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());  // sun_path[0] = 0: abstract
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::pipe2(stop_pipe_, O_CLOEXEC) != 0) {
        error_ = "cannot bind a notification socket: " + std::string(std::strerror(errno));
        return;
    }
    address_ = "@" + name;
    thread_ = std::thread([this] { receive_loop(); });
}

NotifyListener::~NotifyListener() {
    if (stop_pipe_[1] >= 0 && ::write(stop_pipe_[1], "x", 1) != 1) {
        // The thread also ends when the pipe closes below.
    }
    if (thread_.joinable()) thread_.join();
    for (int fd : {socket_, stop_pipe_[0], stop_pipe_[1]}) {
        if (fd >= 0) ::close(fd);
    }
}

void NotifyListener::receive_loop() {
    char buffer[4096];
    for (;;) {
        pollfd fds[2] = {{socket_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents != 0) return;
        const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
        if (n < 0) continue;
        {
            std::lock_guard lock(mutex_);
            messages_.push_back(
                {std::chrono::steady_clock::now(), std::string(buffer, static_cast<std::size_t>(n))});
        }
        arrived_.notify_all();
    }
}

std::vector<NotifyListener::Message> NotifyListener::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::optional<NotifyListener::Message> NotifyListener::wait_for(
    const std::string& text, std::chrono::milliseconds timeout,
    std::chrono::steady_clock::time_point since) {
    std::unique_lock lock(mutex_);
    std::optional<Message> found;
    arrived_.wait_for(lock, timeout, [&] {
        for (const Message& m : messages_) {
            if (m.at >= since && m.text.find(text) != std::string::npos) {
                found = m;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<NotifyListener::Message> NotifyListener::between(
    const std::string& text, std::chrono::steady_clock::time_point from,
    std::chrono::steady_clock::time_point to) const {
    std::lock_guard lock(mutex_);
    std::vector<Message> out;
    for (const Message& m : messages_) {
        if (m.text == text && m.at >= from && m.at < to) out.push_back(m);
    }
    return out;
}

}  // namespace vl::test
