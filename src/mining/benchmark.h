#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/job_slot.h"
#include "model/miner_status.h"

// --benchmark: every card mines a job of the miner's own, with the same loop and geometry as for
// a pool, and the run's figures are taken from the cards' own counters.
namespace vl {

// The share target of the benchmark's job: so hard that no card finds a share within a run, so
// that every batch runs to its end, as nearly every batch mined for a pool does (one that finds a
// share stops there). The kernel's work per nonce does not depend on it.
inline constexpr std::uint32_t BENCHMARK_ZERO_BITS = 64;
inline constexpr const char* BENCHMARK_JOB_ID = "benchmark";

// The benchmark's job: BENCHMARK_JOB_ID, a header prefix drawn from `seed`, a share target of
// BENCHMARK_ZERO_BITS zero bits followed by ones.
PoolJob benchmark_job(std::uint64_t seed);

// One card over the run.
struct BenchmarkCard {
    std::string label = {};
    CardState state = CardState::ready;  // at the end
    std::string reason = {};             // what failed it, when it is recovering or lost
    std::uint64_t nonces = 0;
    std::uint64_t batches = 0;
    std::uint32_t threads = 0;  // the geometry at the end (a card that sizes its own may change)
    std::uint32_t iters = 0;
    // The mean of its power readings while it mined; none without any.
    std::optional<double> watts = std::nullopt;
};

struct BenchmarkFigures {
    double seconds = 0;  // of the run, from the start of the mining threads
    std::vector<BenchmarkCard> cards;
};

// Waits until `seconds` have passed since `started` (a steady time of the status's clock),
// looking at the cards' power readings every second, then takes every card's counts.
BenchmarkFigures measure_benchmark(const MinerStatus& status, std::chrono::nanoseconds started,
                                   unsigned seconds);

// The report: a line per card, "[gpu0] NAME: 38.21 MH/s (229,638,144 nonces in 6.010 s); 104
// batches, 48.11 ms each, the last of 49,408 threads x 64 iters; 0.52 MH/J at 73 W", then the
// total, "total of 2 cards: 76.42 MH/s; 0.50 MH/J at 146 W over 1 of 2 cards".
std::vector<std::string> benchmark_report(const BenchmarkFigures& figures);

// Whether some card mined to the end: it covered nonces and is neither recovering nor lost.
bool some_card_mined(const BenchmarkFigures& figures);

}  // namespace vl
