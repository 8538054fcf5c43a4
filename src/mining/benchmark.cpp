#include "mining/benchmark.h"

#include <algorithm>
#include <random>

#include "base/number_text.h"

namespace vl {
namespace {

// The power a card drew while it mined: the readings' sum and count.
struct PowerSamples {
    double watts = 0;
    std::uint64_t samples = 0;
};

void sample_power(const StatusSnapshot& s, std::vector<PowerSamples>& power) {
    for (std::size_t k = 0; k < s.cards.size() && k < power.size(); ++k) {
        const std::optional<double>& watts = s.cards[k].readings.power_watts;
        if (s.cards[k].state != CardState::mining || !watts || !(*watts > 0)) continue;
        power[k].watts += *watts;
        ++power[k].samples;
    }
}

BenchmarkCard card_figures(const CardSnapshot& card, const PowerSamples& power) {
    BenchmarkCard out;
    out.label = card.label;
    out.state = card.state;
    if (card.recovery) out.reason = card.recovery->reason;
    out.nonces = card.counts[CardCounter::nonces];
    out.batches = card.counts[CardCounter::batches];
    out.threads = static_cast<std::uint32_t>(card.counts[CardCounter::threads]);
    out.iters = static_cast<std::uint32_t>(card.counts[CardCounter::iters]);
    if (power.samples > 0) out.watts = power.watts / static_cast<double>(power.samples);
    return out;
}

std::string rate_text(double hashes_per_second) {
    return fixed(hashes_per_second / 1e6, 2) + " MH/s";
}

// "0.52 MH/J at 73 W", or "no power reading".
std::string efficiency_text(double hashes_per_second, const std::optional<double>& watts) {
    const std::optional<double> per_joule = hashes_per_joule(hashes_per_second, watts);
    if (!per_joule) return "no power reading";
    return fixed(*per_joule / 1e6, 2) + " MH/J at " + fixed(*watts, 0) + " W";
}

std::string card_line(std::size_t k, const BenchmarkCard& card, double seconds) {
    const double rate = seconds > 0 ? static_cast<double>(card.nonces) / seconds : 0;
    std::string line = "[gpu" + std::to_string(k) + "] " + card.label + ": " + rate_text(rate) +
                       " (" + grouped(card.nonces) + " nonces in " + fixed(seconds, 3) + " s); ";
    if (card.batches == 0) {
        line += "no batch completed";
    } else {
        // A card that sizes its own batches changes its geometry on the way: the mean time, and
        // the geometry it ended with.
        line += grouped(card.batches) + (card.batches == 1 ? " batch, " : " batches, ") +
                fixed(seconds * 1e3 / static_cast<double>(card.batches), 2) +
                " ms each, the last of " + grouped(card.threads) + " threads x " +
                grouped(card.iters) + " iters";
    }
    line += "; " + efficiency_text(rate, card.watts);
    if (card.state == CardState::recovering || card.state == CardState::lost) {
        line += "; " + std::string(card_state_name(card.state)) + " at the end";
        if (!card.reason.empty()) line += " (" + card.reason + ")";
    }
    return line;
}

// The rig: every card's rate, and the efficiency over the cards with a power reading.
std::string total_line(const BenchmarkFigures& figures) {
    double rate = 0;
    double measured_rate = 0;
    double watts = 0;
    std::size_t measured = 0;
    for (const BenchmarkCard& card : figures.cards) {
        const double r =
            figures.seconds > 0 ? static_cast<double>(card.nonces) / figures.seconds : 0;
        rate += r;
        if (!card.watts) continue;
        measured_rate += r;
        watts += *card.watts;
        ++measured;
    }
    const std::size_t n = figures.cards.size();
    std::string line = "total of " + std::to_string(n) + (n == 1 ? " card: " : " cards: ") +
                       rate_text(rate) + "; ";
    if (measured == 0) return line + "no power reading";
    line += efficiency_text(measured_rate, watts);
    if (measured < n) {
        line += " over " + std::to_string(measured) + " of " + std::to_string(n) + " cards";
    }
    return line;
}

}  // namespace

PoolJob benchmark_job(std::uint64_t seed) {
    PoolJob job;
    job.job_id = BENCHMARK_JOB_ID;
    std::mt19937_64 random(seed);
    for (std::uint8_t& byte : job.header_prefix) byte = static_cast<std::uint8_t>(random());
    job.share_target.fill(0xFF);
    for (std::uint32_t bit = 0; bit < BENCHMARK_ZERO_BITS; ++bit) {
        job.share_target[bit / 8] &= static_cast<std::uint8_t>(~(0x80u >> (bit % 8)));
    }
    job.zero_bits = BENCHMARK_ZERO_BITS;
    return job;
}

BenchmarkFigures measure_benchmark(const MinerStatus& status, std::chrono::nanoseconds started,
                                   unsigned seconds) {
    const Clock& clock = status.clock();
    const std::chrono::nanoseconds end = started + std::chrono::seconds(seconds);
    std::vector<PowerSamples> power(status.card_count());
    for (std::chrono::nanoseconds now = clock.steady(); now < end; now = clock.steady()) {
        clock.sleep(std::min<std::chrono::nanoseconds>(end - now, std::chrono::seconds(1)));
        sample_power(status.snapshot(), power);
    }
    const StatusSnapshot s = status.snapshot();
    BenchmarkFigures figures;
    figures.seconds = std::chrono::duration<double>(clock.steady() - started).count();
    for (std::size_t k = 0; k < s.cards.size(); ++k) {
        figures.cards.push_back(card_figures(s.cards[k], power[k]));
    }
    return figures;
}

std::vector<std::string> benchmark_report(const BenchmarkFigures& figures) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < figures.cards.size(); ++k) {
        lines.push_back(card_line(k, figures.cards[k], figures.seconds));
    }
    lines.push_back(total_line(figures));
    return lines;
}

bool some_card_mined(const BenchmarkFigures& figures) {
    return std::ranges::any_of(figures.cards, [](const BenchmarkCard& card) {
        return card.nonces > 0 && card.state != CardState::recovering &&
               card.state != CardState::lost;
    });
}

}  // namespace vl
