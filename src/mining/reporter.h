#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/miner_shared.h"

namespace vl {

inline constexpr int REPORT_INTERVAL_SECONDS = 10;

// Turns the shared counters into one hash-rate line per interval.
class RateReport {
public:
    explicit RateReport(std::size_t card_count) : previous_counts_(card_count, 0) {}

    // The report text for an interval of the given length (taken as at least 1 ms): per-card
    // and total MH/s since the previous call, and the share counters since start-up.
    std::string next(const MinerShared& shared, double interval_seconds);

private:
    std::vector<std::uint64_t> previous_counts_;
};

// The reporter thread's body: one line every REPORT_INTERVAL_SECONDS, for ever.
[[noreturn]] void run_reporter(const MinerShared& shared);

}  // namespace vl
