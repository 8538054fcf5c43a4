// A pool played by hand on the loopback deployment's port, for what the simulator cannot do:
// the including test target defines VL_TEST_POOL_PORT.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/file_descriptor.h"

namespace vl::test {

// The pool's side played by hand on the loopback port: listens with a small receive buffer,
// accepts one miner and talks to it line by line. Every wait is bounded.
class RawPool {
  public:
    RawPool() {
        listener_ = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const int on = 1;
        ::setsockopt(listener_.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const int small = 4096;  // inherited by the accepted socket
        ::setsockopt(listener_.get(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(std::atoi(VL_TEST_POOL_PORT)));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listening_ = ::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address),
                            sizeof address) == 0 &&
                     ::listen(listener_.get(), 4) == 0;
    }
    bool listening() const { return listening_; }
    void stop_listening() { listener_.reset(); }

    bool accept_miner(std::chrono::milliseconds timeout) {
        pollfd p{listener_.get(), POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(timeout.count())) != 1) return false;
        connection_ = FileDescriptor(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        return connection_.valid();
    }

    // One line from the miner without its LF; "" on time-out or end of stream.
    std::string read_line(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (const auto lf = pending_.find('\n'); lf != std::string::npos) {
                std::string line = pending_.substr(0, lf);
                pending_.erase(0, lf + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{connection_.get(), POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) != 1) {
                return "";
            }
            char buffer[4096];
            const ssize_t n = ::recv(connection_.get(), buffer, sizeof buffer, 0);
            if (n <= 0) return "";
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(connection_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

  private:
    FileDescriptor listener_;
    FileDescriptor connection_;
    bool listening_ = false;
    std::string pending_;
};

// The miner's side of a session up to a job, played by the raw pool: it answers subscribe and
// authorize, then sends job `job_id` with an easy target, on which every nonce is a share.
// Failed when a line could not be sent.
inline testing::AssertionResult offer_easy_job(RawPool& pool, const std::string& job_id) {
    EXPECT_NE(pool.read_line(std::chrono::seconds(10)).find(R"("method":"subscribe")"),
              std::string::npos);
    if (!pool.send(R"({"id":1,"result":{"session_id":"raw","extranonce_hint":"0x00"}})"
                   "\n")) {
        return testing::AssertionFailure() << "the subscribe response could not be sent";
    }
    EXPECT_NE(pool.read_line(std::chrono::seconds(10)).find(R"("method":"authorize")"),
              std::string::npos);
    if (!pool.send(R"({"id":2,"result":true,"error":null})"
                   "\n"
                   R"({"method":"notify","params":{"job_id":")" +
                   job_id + R"(","header_prefix":")" + std::string(168, '5') +
                   R"(","share_target":")" + std::string(64, 'f') +
                   R"("}})"
                   "\n")) {
        return testing::AssertionFailure() << "the job could not be sent";
    }
    return testing::AssertionSuccess();
}

}  // namespace vl::test
