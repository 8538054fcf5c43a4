#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pool_sim/work.h"

namespace vl::sim {

enum class CloseDuring { none, subscribe, authorize };

struct SimOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 3939;    // 0: an ephemeral port
    double duration_seconds = 0;  // 0: until SIGTERM or SIGINT
    std::string extranonce_hint = "0x0100";
    std::optional<std::string> worker;         // the one user worker allowed, if given
    std::optional<std::string> devfee_worker;  // else any name ending in ".devfee"
    Target share_target = target_with_zero_bits(DEFAULT_ZERO_BITS);
    double job_interval_seconds = 5;
    double set_target_interval_seconds = 0;  // 0: no set_target lines
    std::optional<Target> set_target;        // default: the job target
    // Variable difficulty (vardiff.h): each connection's target made to give about this many
    // shares a second, starting from share_target; 0: every connection keeps share_target.
    double shares_per_second = 0;
    std::size_t keep_jobs = 4;
    double stale_grace_seconds = 3;
    std::optional<std::uint64_t> seed;
    std::size_t max_connections = 16;
    int recv_buffer_bytes = 0;  // 0: the system's default
    std::uint64_t expect_min_accepted = 0;
    bool fail_on_invalid = false;
    bool verbose = false;

    // Faults, applied to the first faulty_connections connections (0: to every connection).
    std::uint64_t faulty_connections = 0;
    double close_after_seconds = 0;
    std::uint64_t close_after_lines = 0;
    bool silent = false;
    bool garbage = false;
    bool binary_garbage = false;
    bool refuse = false;
    double refuse_for_seconds = 0;
    std::uint64_t long_line_mib = 0;
    bool invalid_utf8 = false;
    bool close_mid_line = false;
    CloseDuring close_during = CloseDuring::none;
    std::uint64_t verdict_burst = 0;
    std::optional<double> stop_reading_after_seconds;
    double stop_reading_for_seconds = 0;  // 0: for the rest of the connection
    // Hangs S seconds into a connection, as a proxy whose far side went away: from then on it
    // neither reads nor sends anything (no job, no verdict), for good, and keeps the socket.
    std::optional<double> hang_after_seconds;

    static constexpr unsigned DEFAULT_ZERO_BITS = 20;
};

struct ShowUsage {};
struct UsageError {
    std::string message;
};
using ParsedOptions = std::variant<SimOptions, ShowUsage, UsageError>;

// argv without the program name.
ParsedOptions parse_options(const std::vector<std::string>& args);
extern const char* const USAGE_TEXT;

}  // namespace vl::sim
