#include "mining/reporter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "bin/vl-gpu-miner/console.h"

namespace vl {
namespace {

// "{:.0}": no decimals, exact ties to even (glibc converts the exact binary value).
std::string whole_number(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

std::string RateReport::next(const MinerShared& shared, double interval_seconds) {
    interval_seconds = std::max(interval_seconds, 0.001);
    std::string text;
    double total = 0.0;
    for (std::size_t k = 0; k < previous_counts_.size(); ++k) {
        const std::uint64_t now = shared.hash_counts[k].load();
        const std::uint64_t delta = now >= previous_counts_[k] ? now - previous_counts_[k] : 0;
        previous_counts_[k] = now;
        const double rate = static_cast<double>(delta) / interval_seconds / 1e6;
        total += rate;
        text += "[gpu" + std::to_string(k) + "] " + whole_number(rate) + " MH/s  ";
    }
    const std::uint64_t submitted = shared.submitted.load();
    const std::uint64_t accepted = shared.accepted.load();
    const std::uint64_t rejected = shared.rejected.load();
    const std::uint64_t low_diff = shared.low_diff_rejects.load();
    const std::uint64_t filtered = shared.cpu_filtered.load();
    text += "| total " + whole_number(total) + " MH/s | submitted=" + std::to_string(submitted) +
            " accepted=" + std::to_string(accepted) + " rejected=" + std::to_string(rejected) +
            " low_diff_rejects=" + std::to_string(low_diff) +
            " cpu_filtered=" + std::to_string(filtered);
    return text;
}

void run_reporter(const MinerShared& shared) {
    using Clock = std::chrono::steady_clock;
    RateReport report(shared.card_count());
    Clock::time_point previous = Clock::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(REPORT_INTERVAL_SECONDS));
        const Clock::time_point now = Clock::now();
        const double interval = std::chrono::duration<double>(now - previous).count();
        previous = now;
        log_line(report.next(shared, interval));
    }
}

}  // namespace vl
