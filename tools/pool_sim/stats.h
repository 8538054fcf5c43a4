#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "pool_sim/job_book.h"
#include "pool_sim/options.h"

namespace vl::sim {

struct WorkerCounts {
    std::uint64_t accepted = 0;
    std::uint64_t rejected = 0;
    // Accepted shares of any worker, dev-fee ones included, that came over connections
    // authorized as this worker: what one miner had accepted.
    std::uint64_t connection_accepted = 0;
};

// Everything the summary reports. Only the server's one thread touches it.
struct Stats {
    std::uint64_t connections = 0;
    std::uint64_t refused = 0;  // accepted and closed at once (--refuse, too many connections)
    std::uint64_t hung_connections = 0;  // that hung (--hang-after-seconds)
    std::uint64_t subscribes = 0;
    std::uint64_t authorizes = 0;
    std::uint64_t authorize_rejected = 0;
    std::uint64_t jobs = 0;
    std::uint64_t set_targets = 0;
    std::uint64_t lines_received = 0;
    std::uint64_t malformed_lines = 0;  // not a JSON object, or too long
    std::uint64_t unknown_methods = 0;

    std::uint64_t submits = 0;
    std::uint64_t accepted = 0;
    std::uint64_t accepted_devfee = 0;
    std::uint64_t stale = 0;
    std::uint64_t rejected_low_difficulty = 0;
    std::uint64_t rejected_job_not_found = 0;
    std::uint64_t rejected_unknown_worker = 0;
    std::uint64_t rejected_bad_nonce = 0;
    std::uint64_t rejected_malformed = 0;
    std::uint64_t duplicates = 0;
    std::uint64_t invalid = 0;

    double accepted_work = 0;   // mean hashes that the accepted shares stand for
    double mining_seconds = 0;  // time during which some connection had a job
    double run_seconds = 0;
    double unix_time = 0;  // wall-clock seconds when the figures were taken

    std::map<std::string, WorkerCounts> workers;  // by name, at most MAX_WORKERS names

    // Accepted shares by the nonce window they lie in (nonce_window), at most MAX_WINDOWS
    // windows; shares of further windows are counted in accepted_other_windows.
    std::map<std::uint64_t, std::uint64_t> accepted_windows;
    std::uint64_t accepted_other_windows = 0;

    static constexpr std::size_t MAX_WORKERS = 32;
    static constexpr std::size_t MAX_WINDOWS = 64;

    void count_verdict(ShareVerdict verdict);
    void count_accepted_window(std::uint64_t window);
    WorkerCounts& worker(const std::string& name);
    std::uint64_t rejected() const;
    double inferred_mhs() const;
};

// The summary ends with its unix_time line, so that a reader of a summary printed while the
// simulator runs (so_far) knows when it has all of it.
void print_summary(const Stats& stats, std::FILE* out, bool so_far = false);
// 0, or 1 when --expect-min-accepted or --fail-on-invalid is not satisfied.
int exit_status(const Stats& stats, const SimOptions& options);

}  // namespace vl::sim
