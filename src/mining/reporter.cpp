#include "mining/reporter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "base/console.h"

namespace vl {
namespace {

// "{:.0}": no decimals, exact ties to even (glibc converts the exact binary value).
std::string whole_number(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::uint64_t grown_by(std::uint64_t now, std::uint64_t before) {
    return now >= before ? now - before : 0;  // a counter never falls; if it seems to, 0
}

}  // namespace

std::string format_report_line(const RateSnapshot& rates, std::uint64_t submitted,
                               std::uint64_t accepted, std::uint64_t rejected,
                               std::uint64_t low_diff_rejects, std::uint64_t cpu_filtered) {
    std::string text;
    double total = 0.0;
    for (std::size_t k = 0; k < rates.cards.size(); ++k) {
        const double rate = rates.cards[k].last_10s / 1e6;
        total += rate;
        text += "[gpu" + std::to_string(k) + "] " + whole_number(rate) + " MH/s  ";
    }
    text += "| total " + whole_number(total) + " MH/s | submitted=" + std::to_string(submitted) +
            " accepted=" + std::to_string(accepted) + " rejected=" + std::to_string(rejected) +
            " low_diff_rejects=" + std::to_string(low_diff_rejects) +
            " cpu_filtered=" + std::to_string(cpu_filtered);
    return text;
}

RateReport::RateReport(std::size_t card_count) {
    history_.push_back(Sample{0.0, std::vector<std::uint64_t>(card_count, 0)});
}

RateSnapshot RateReport::advance(const std::vector<std::uint64_t>& counts,
                                 double interval_seconds) {
    interval_seconds = std::max(interval_seconds, 0.001);
    now_seconds_ += interval_seconds;
    const std::size_t n = history_.back().counts.size();

    // The newest earlier sample at least `window` old, or the oldest one there is.
    const auto window_start = [&](double window) -> const Sample& {
        const Sample* chosen = &history_.front();
        for (const Sample& sample : history_) {
            if (now_seconds_ - sample.at_seconds >= window - 1e-9) chosen = &sample;
        }
        return *chosen;
    };
    const Sample& minute = window_start(RATE_WINDOW_MINUTE);
    const Sample& quarter = window_start(RATE_WINDOW_QUARTER_HOUR);
    const Sample& previous = history_.back();

    RateSnapshot rates;
    rates.interval_seconds = interval_seconds;
    rates.cards.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint64_t now = k < counts.size() ? counts[k] : 0;
        RateWindows& r = rates.cards[k];
        // The interval's rate exactly as the console has always computed it.
        r.last_10s = static_cast<double>(grown_by(now, previous.counts[k])) / interval_seconds;
        r.last_60s = static_cast<double>(grown_by(now, minute.counts[k])) /
                     std::max(now_seconds_ - minute.at_seconds, 0.001);
        r.last_15min = static_cast<double>(grown_by(now, quarter.counts[k])) /
                       std::max(now_seconds_ - quarter.at_seconds, 0.001);
        rates.total.last_10s += r.last_10s;
        rates.total.last_60s += r.last_60s;
        rates.total.last_15min += r.last_15min;
    }

    std::vector<std::uint64_t> kept(counts);
    kept.resize(n, 0);
    history_.push_back(Sample{now_seconds_, std::move(kept)});
    // Keep the newest sample at least a quarter hour old, and everything after it.
    while (history_.size() > 2 &&
           now_seconds_ - history_[1].at_seconds >= RATE_WINDOW_QUARTER_HOUR - 1e-9) {
        history_.pop_front();
    }
    return rates;
}

std::string RateReport::next(MinerStatus& status, double interval_seconds) {
    std::vector<std::uint64_t> counts(status.card_count());
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = status.card(k)[CardCounter::nonces].load();
    RateSnapshot rates = advance(counts, interval_seconds);
    const std::uint64_t submitted = status.submitted.load();
    const std::uint64_t accepted = status.accepted.load();
    const std::uint64_t rejected = status.rejected.load();
    const std::uint64_t low_diff = status.low_diff_rejects.load();
    const std::uint64_t filtered = status.cpu_filtered.load();
    std::string line = format_report_line(rates, submitted, accepted, rejected, low_diff, filtered);
    status.publish_rates(std::move(rates));
    return line;
}

void run_reporter(MinerStatus& status, const std::function<void()>& after_each) {
    const Clock& clock = status.clock();
    RateReport report(status.card_count());
    std::chrono::nanoseconds previous = clock.steady();
    for (;;) {
        clock.sleep(std::chrono::seconds(REPORT_INTERVAL_SECONDS));
        const std::chrono::nanoseconds now = clock.steady();
        const double interval = std::chrono::duration<double>(now - previous).count();
        previous = now;
        log_line(report.next(status, interval));
        if (after_each) after_each();
    }
}

}  // namespace vl
