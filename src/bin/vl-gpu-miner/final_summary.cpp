#include "bin/vl-gpu-miner/final_summary.h"

#include <csignal>
#include <cstdint>

#include "base/number_text.h"

namespace vl {
namespace {

std::string signal_name(int signal_number) {
    if (signal_number == SIGINT) return "SIGINT";
    if (signal_number == SIGTERM) return "SIGTERM";
    if (signal_number == SIGHUP) return "SIGHUP";
    return "signal " + std::to_string(signal_number);
}

// "12.3 s" under a minute, then whole units: "4 min 5 s", "2 h 5 min 12 s", "3 d 2 h 5 min".
std::string run_time(double seconds) {
    if (!(seconds >= 0)) seconds = 0;
    if (seconds < 60) return fixed(seconds, 1) + " s";
    const auto whole = static_cast<std::uint64_t>(seconds);
    const std::uint64_t days = whole / 86400;
    const std::uint64_t hours = whole % 86400 / 3600;
    const std::uint64_t minutes = whole % 3600 / 60;
    const std::uint64_t rest = whole % 60;
    if (days > 0) {
        return std::to_string(days) + " d " + std::to_string(hours) + " h " +
               std::to_string(minutes) + " min";
    }
    std::string text = hours > 0 ? std::to_string(hours) + " h " : "";
    return text + std::to_string(minutes) + " min " + std::to_string(rest) + " s";
}

}  // namespace

std::string format_final_summary(const StatusSnapshot& s, int signal_number) {
    std::uint64_t nonces = 0;
    for (const CardSnapshot& card : s.cards) nonces += card.counts[CardCounter::nonces];
    const double mean = s.uptime_seconds > 0 ? static_cast<double>(nonces) / s.uptime_seconds : 0;
    return "stopping on " + signal_name(signal_number) + " after " + run_time(s.uptime_seconds) +
           ": " + grouped(s.submitted) + " shares submitted, " + grouped(s.accepted) +
           " accepted, " + grouped(s.rejected) + " rejected, " +
           grouped(s.lost_unanswered + s.unanswered_sent) + " without a verdict, " +
           grouped(s.dropped) + " dropped while disconnected; mean rate " + fixed(mean / 1e6, 2) +
           " MH/s";
}

}  // namespace vl
