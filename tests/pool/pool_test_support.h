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

// Helpers for the pool tests: sockets to play the pool's side and a capture of the event lines
// that the code under test writes to standard output.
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

// Redirects standard output (the descriptor itself, where log_line writes) into a temporary
// file until finish() or destruction. Text other than event lines (such as a failure report
// printed meanwhile) is passed on to the real standard output at the end.
class StdoutCapture {
  public:
    StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    ~StdoutCapture();

    // Restores standard output and returns everything written meanwhile.
    std::string finish();

  private:
    int saved_ = -1;
    int file_ = -1;
    std::string text_;
};

// The messages of the event lines in text, each without its "[+   0.0s] " prefix and LF.
std::vector<std::string> event_messages(std::string_view text);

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

std::vector<std::string> split_lines(std::string_view bytes);  // each line keeps its LF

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
