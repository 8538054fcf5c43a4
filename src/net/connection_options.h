#pragma once

namespace vl {

// A stream connection's options for a line protocol: no delay before small writes (TCP_NODELAY)
// and a receive time-out of receive_timeout_seconds. Failures are harmless: a connection works
// without either option.
void set_connection_options(int fd, int receive_timeout_seconds);

// Shuts the connection down when the session ends, however it ends. A submission blocked in a
// send to a pool that no longer reads holds the writer mutex; the connection loop needs that
// mutex to drop the connection, so without the shutdown the miner would hang for as long as
// the pool keeps the socket open. After it, the blocked send fails at once.
class ShutdownOnExit {
  public:
    explicit ShutdownOnExit(int fd) noexcept : fd_(fd) {}
    ShutdownOnExit(const ShutdownOnExit&) = delete;
    ShutdownOnExit& operator=(const ShutdownOnExit&) = delete;
    ~ShutdownOnExit();

  private:
    int fd_;
};

}  // namespace vl
