#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/miner_status.h"

namespace vl {

inline constexpr int REPORT_INTERVAL_SECONDS = 10;

// The longer rate windows, in seconds.
inline constexpr double RATE_WINDOW_MINUTE = 60.0;
inline constexpr double RATE_WINDOW_QUARTER_HOUR = 900.0;

// The hash-rate console line as one rendering of the rates and counters:
// "[gpu0] 10 MH/s  ... | total 10 MH/s | submitted=.. accepted=.. rejected=.. low_diff_rejects=..
// cpu_filtered=..", rates from the last interval, counters since start-up.
std::string format_report_line(const RateSnapshot& rates, std::uint64_t submitted,
                               std::uint64_t accepted, std::uint64_t rejected,
                               std::uint64_t low_diff_rejects, std::uint64_t cpu_filtered);

// Turns the shared counters into rates once per interval: over the interval itself, the last
// minute and the last quarter hour (or as much of them as the run has lasted).
class RateReport {
public:
    explicit RateReport(std::size_t card_count);

    // The rates for an interval of the given length (taken as at least 1 ms) since the previous
    // call, published to the shared status, and the report line rendered from them.
    std::string next(MinerStatus& status, double interval_seconds);

    // The rates alone, from counts read now after an interval of the given length.
    RateSnapshot advance(const std::vector<std::uint64_t>& counts, double interval_seconds);

private:
    struct Sample {
        double at_seconds;  // since the reporter started
        std::vector<std::uint64_t> counts;
    };
    double now_seconds_ = 0.0;
    std::deque<Sample> history_;  // oldest first; the newest is the previous report's
};

// The reporter thread's body: one line every REPORT_INTERVAL_SECONDS, for ever, each followed
// by whatever after_each writes (the cards' health lines).
[[noreturn]] void run_reporter(MinerStatus& status, const std::function<void()>& after_each = {});

}  // namespace vl
