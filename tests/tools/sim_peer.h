#pragma once

// Test-side helpers that talk to vl-pool-sim as a raw client would: its own socket and its own
// reading of the pool's lines; headers are assembled and hashed by the miner's rules
// (model/mining_header.h), which the simulator checks with its own code.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace vl::test {

using namespace std::chrono_literals;

// The simulator program, started on an ephemeral port.
class Simulator {
  public:
    explicit Simulator(const std::vector<std::string>& args);

    bool started() const { return port_ != 0; }
    std::uint16_t port() const { return port_; }

    // Stops it (SIGTERM) or waits for it to stop by itself; returns its exit status and reads
    // the summary.
    int stop();
    int wait_for_exit(std::chrono::milliseconds timeout = 20s);
    // A figure of the summary printed at exit ("accepted" etc.); -1 when it is missing.
    long long figure(const std::string& name) const;
    // Asks for the summary so far (SIGUSR1) and waits for all of it; false at time-out.
    bool request_summary(std::chrono::milliseconds timeout = 10s);
    // A figure of the last summary so far, as its text; nullopt when it is missing.
    std::optional<std::string> summary_figure(const std::string& name) const;
    const std::vector<std::string>& output() const { return child_.lines(); }

  private:
    ChildProcess child_;
    std::uint16_t port_ = 0;
    std::vector<std::string> summary_;  // the lines of the last summary so far
};

// One TCP connection to the simulator.
class RawClient {
  public:
    explicit RawClient(std::uint16_t port);
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient();

    bool connected() const { return fd_ >= 0; }
    int connect_error() const { return connect_error_; }
    bool send_line(const std::string& line);  // adds the line feed
    // The next line without its line feed; nullopt at the end of the stream or at time-out.
    std::optional<std::string> read_line(std::chrono::milliseconds timeout = 10s);
    // Reads until the peer closes; the bytes not yet returned as lines, or nullopt at time-out.
    std::optional<std::string> read_to_end(std::chrono::milliseconds timeout = 10s);
    // Reads until exactly count bytes arrived (lines included); fewer at end or time-out.
    std::string read_bytes(std::size_t count, std::chrono::milliseconds timeout = 10s);
    int fd() const { return fd_; }

  private:
    bool fill(std::chrono::milliseconds timeout);  // false at time-out or end of stream

    int fd_ = -1;
    int connect_error_ = 0;
    bool ended_ = false;
    std::string buffer_;
};

struct SimJob {
    std::string id;
    std::vector<std::uint8_t> prefix;  // 84 bytes
    std::vector<std::uint8_t> target;  // 32 bytes
};

// The text of the string member key, found by its quoted name; nullopt when absent.
std::optional<std::string> member_text(const std::string& line, const std::string& key);
std::optional<SimJob> parse_notify(const std::string& line);
std::vector<std::uint8_t> hex_bytes(const std::string& hex);

// The proof-of-work hash of the job's header carrying the nonce.
std::array<std::uint8_t, 32> header_hash(const SimJob& job, std::uint64_t nonce);
// The nonce's 8 bytes, least significant first, as 16 hex digits.
std::string nonce_text(std::uint64_t nonce);
// The first nonce from start upward whose header hash satisfies the test.
std::uint64_t search_nonce(const SimJob& job,
                           const std::function<bool(const std::array<std::uint8_t, 32>&)>& test,
                           std::uint64_t start = 0);
bool hash_meets(const std::array<std::uint8_t, 32>& hash, const std::vector<std::uint8_t>& target);

std::string subscribe_line();
std::string authorize_line(const std::string& worker);
std::string submit_line(int id, const std::string& worker, const std::string& job_id,
                        const std::string& nonce);

// Subscribes and authorizes; returns the first job, read from the lines that follow.
std::optional<SimJob> open_session(RawClient& client, const std::string& worker);

}  // namespace vl::test
