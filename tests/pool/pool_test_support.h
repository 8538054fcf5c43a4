#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/file_descriptor.h"
#include "model/job_slot.h"
#include "model/miner_status.h"
#include "pool/pool_link.h"
#include "pool/session_shared.h"
#include "support/stdout_capture.h"

// Helpers for the pool tests: sockets to play the pool's side (the event lines the code under
// test writes are captured with support/stdout_capture.h).
namespace vl::test {

// The objects that a session and the submissions work on, wired as the program wires them.
struct SharedObjects {
    explicit SharedObjects(std::vector<std::string> labels, std::string worker = "w.rig",
                           std::string devfee_worker = "d.devfee")
        : status(std::move(worker), std::move(devfee_worker), std::move(labels)) {}
    JobSlot job;
    PoolLink link;
    MinerStatus status;
    SessionShared session{job, link, status};
};

struct SocketPair {
    FileDescriptor miner;  // handed to the code under test
    FileDescriptor pool;   // kept by the test
};
SocketPair make_socket_pair();

// Reads one socket to its end on a thread of its own, so writers never block on a full buffer.
class Drain {
  public:
    explicit Drain(FileDescriptor socket);
    Drain(const Drain&) = delete;
    Drain& operator=(const Drain&) = delete;
    ~Drain();
    // Waits for the end of the stream and returns every byte read.
    std::string finish();

  private:
    FileDescriptor socket_;
    std::string bytes_;
    std::thread thread_;
};

// The pool's side of a TCP session on a loopback port. Every blocking call gives up after a
// generous safety limit, so a faulty miner fails the test instead of hanging it.
class FakePool {
  public:
    FakePool();  // listens on 127.0.0.1 on an ephemeral port
    std::uint16_t port() const { return port_; }
    bool accept_connection();
    std::string read_line();  // "" when the miner closed or nothing came
    void send(std::string_view bytes);
    void close_connection() { connection_.reset(); }

  private:
    FileDescriptor listener_;
    FileDescriptor connection_;
    std::uint16_t port_ = 0;
    std::string pending_;
};

}  // namespace vl::test
