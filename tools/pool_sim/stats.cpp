#include "pool_sim/stats.h"

namespace vl::sim {
namespace {

// Worker names come from the peer: print them in a form that cannot break the line format.
std::string printable(const std::string& name) {
    std::string out;
    for (const char c : name.substr(0, 128)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        out += plain ? c : '?';
    }
    return out;
}

void figure(std::FILE* out, const char* name, std::uint64_t value) {
    std::fprintf(out, "%s=%llu\n", name, static_cast<unsigned long long>(value));
}

}  // namespace

void Stats::count_verdict(ShareVerdict verdict) {
    switch (verdict) {
        case ShareVerdict::accepted:
            break;
        case ShareVerdict::job_not_found:
            ++rejected_job_not_found;
            break;
        case ShareVerdict::unknown_worker:
            ++rejected_unknown_worker;
            break;
        case ShareVerdict::bad_nonce:
            ++rejected_bad_nonce;
            break;
        case ShareVerdict::low_difficulty:
            ++rejected_low_difficulty;
            break;
        case ShareVerdict::duplicate:
            ++duplicates;
            break;
    }
}

void Stats::count_accepted_window(std::uint64_t window) {
    if (accepted_windows.size() < MAX_WINDOWS || accepted_windows.count(window) != 0) {
        ++accepted_windows[window];
    } else {
        ++accepted_other_windows;
    }
}

WorkerCounts& Stats::worker(const std::string& name) {
    const std::string key = workers.size() < MAX_WORKERS || workers.count(printable(name)) != 0
                                ? printable(name)
                                : std::string("(others)");
    return workers[key];
}

std::uint64_t Stats::rejected() const {
    return rejected_low_difficulty + rejected_job_not_found + rejected_unknown_worker +
           rejected_bad_nonce + rejected_malformed + duplicates;
}

double Stats::inferred_mhs() const {
    return mining_seconds > 0 ? accepted_work / mining_seconds / 1e6 : 0.0;
}

void print_summary(const Stats& s, std::FILE* out, bool so_far) {
    std::fprintf(out, so_far ? "pool-sim summary so far\n" : "pool-sim summary\n");
    std::fprintf(out, "run_seconds=%.6f\n", s.run_seconds);
    std::fprintf(out, "mining_seconds=%.6f\n", s.mining_seconds);
    figure(out, "connections", s.connections);
    figure(out, "refused", s.refused);
    figure(out, "hung_connections", s.hung_connections);
    figure(out, "subscribes", s.subscribes);
    figure(out, "authorizes", s.authorizes);
    figure(out, "authorize_rejected", s.authorize_rejected);
    figure(out, "jobs", s.jobs);
    figure(out, "set_targets", s.set_targets);
    figure(out, "lines_received", s.lines_received);
    figure(out, "malformed_lines", s.malformed_lines);
    figure(out, "unknown_methods", s.unknown_methods);
    figure(out, "submits", s.submits);
    figure(out, "accepted", s.accepted);
    figure(out, "accepted_devfee", s.accepted_devfee);
    figure(out, "rejected", s.rejected());
    figure(out, "rejected_low_difficulty", s.rejected_low_difficulty);
    figure(out, "rejected_job_not_found", s.rejected_job_not_found);
    figure(out, "rejected_unknown_worker", s.rejected_unknown_worker);
    figure(out, "rejected_bad_nonce", s.rejected_bad_nonce);
    figure(out, "rejected_malformed", s.rejected_malformed);
    figure(out, "duplicates", s.duplicates);
    figure(out, "stale", s.stale);
    figure(out, "invalid", s.invalid);
    std::fprintf(out, "inferred_mhs=%.6f\n", s.inferred_mhs());
    for (const auto& [window, count] : s.accepted_windows) {
        std::fprintf(out, "accepted_window[%llu]=%llu\n", static_cast<unsigned long long>(window),
                     static_cast<unsigned long long>(count));
    }
    figure(out, "accepted_other_windows", s.accepted_other_windows);
    for (const auto& [name, counts] : s.workers) {
        std::fprintf(out, "worker_accepted[%s]=%llu\n", name.c_str(),
                     static_cast<unsigned long long>(counts.accepted));
        std::fprintf(out, "worker_rejected[%s]=%llu\n", name.c_str(),
                     static_cast<unsigned long long>(counts.rejected));
        std::fprintf(out, "worker_connection_accepted[%s]=%llu\n", name.c_str(),
                     static_cast<unsigned long long>(counts.connection_accepted));
    }
    std::fprintf(out, "unix_time=%.3f\n", s.unix_time);
    std::fflush(out);
}

int exit_status(const Stats& stats, const SimOptions& options) {
    if (stats.accepted + stats.accepted_devfee < options.expect_min_accepted) return 1;
    if (options.fail_on_invalid && stats.invalid > 0) return 1;
    return 0;
}

}  // namespace vl::sim
