#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "pool_sim/job_book.h"
#include "pool_sim/json.h"
#include "pool_sim/options.h"
#include "pool_sim/socket.h"
#include "pool_sim/stats.h"

namespace vl::sim {

struct Connection;

// The pool: one thread, one poll loop over the listening socket and every connection, so no
// peer can block it and every wait is bounded.
class Server {
  public:
    explicit Server(const SimOptions& options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds the port (and listens, unless refusing for a while); an error text on failure.
    std::optional<std::string> open();
    std::uint16_t port() const { return port_; }
    // Serves until the duration has passed or stop_requested() returns true. Whenever
    // summary_requested() returns true, prints the summary so far to standard output.
    void run(const std::function<bool()>& stop_requested,
             const std::function<bool()>& summary_requested = {});
    const Stats& stats() const { return stats_; }
    // The figures at the given moment, the mining time under way included.
    Stats stats_at(Clock::time_point now) const;

  private:
    void start_listening();
    void accept_connections(Clock::time_point now);
    void tick(Connection& c, Clock::time_point now);
    void read_from(Connection& c, Clock::time_point now);
    void handle_line(Connection& c, std::string_view line, Clock::time_point now);
    void handle_subscribe(Connection& c, const std::string& id);
    void handle_authorize(Connection& c, const std::string& id, const JsonValue& request,
                          Clock::time_point now);
    void handle_submit(Connection& c, const std::string& id, const JsonValue& request,
                       Clock::time_point now);
    void send_job(Connection& c, Clock::time_point now);
    void send_set_target(Connection& c, Clock::time_point now);
    void hang(Connection& c, Clock::time_point now);
    void retarget(Connection& c, Clock::time_point now);
    void queue_line(Connection& c, std::string line, bool with_junk = true);
    void flush(Connection& c);
    void finish(Connection& c, Clock::time_point now);  // close once the queue is sent
    void close_now(Connection& c, const char* why);
    void mark_has_job(Connection& c, bool has_job, Clock::time_point now);
    void event(const Connection* c, const std::string& text) const;
    bool is_faulty(const Connection& c) const;

    SimOptions options_;
    std::uint64_t base_nonce_;  // what the miners make of options_.extranonce_hint
    Stats stats_;
    Socket listener_;
    bool listening_ = false;
    std::uint16_t port_ = 0;
    Clock::time_point started_{};
    std::mt19937_64 random_;
    std::uint64_t last_job_sequence_ = 0;
    std::uint64_t connection_count_ = 0;
    std::size_t connections_with_job_ = 0;
    Clock::time_point mining_since_{};
    std::vector<std::unique_ptr<Connection>> connections_;
};

}  // namespace vl::sim
