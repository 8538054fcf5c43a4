#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The service manager's side of its notification protocol, for the tests: a datagram socket
// bound to an abstract name of its own, whose datagrams are kept with the time they came.
namespace vl::test {

class NotifyListener {
  public:
    struct Message {
        std::chrono::steady_clock::time_point at;
        std::string text;
    };

    NotifyListener();  // binds and starts listening
    NotifyListener(const NotifyListener&) = delete;
    NotifyListener& operator=(const NotifyListener&) = delete;
    ~NotifyListener();

    // Empty when it listens; else why not.
    const std::string& error() const { return error_; }

    // The value for NOTIFY_SOCKET: "@" and the abstract name.
    const std::string& address() const { return address_; }

    // Every datagram so far.
    std::vector<Message> messages() const;

    // Waits for a datagram containing the text, arrived at or after `since`.
    std::optional<Message> wait_for(const std::string& text, std::chrono::milliseconds timeout,
                                    std::chrono::steady_clock::time_point since = {});

    // The datagrams equal to the text that came in [from, to).
    std::vector<Message> between(const std::string& text, std::chrono::steady_clock::time_point from,
                                 std::chrono::steady_clock::time_point to) const;

  private:
    void receive_loop();

    int socket_ = -1;
    int stop_pipe_[2] = {-1, -1};
    std::string address_;
    std::string error_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;  // signalled under no lock for every datagram
    std::vector<Message> messages_;    // guarded by mutex_
    std::thread thread_;
};

}  // namespace vl::test
