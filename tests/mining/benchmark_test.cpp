// The benchmark's job, its measurement on the status's clock and its report.
#include "mining/benchmark.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/test_clock.h"

namespace vl {
namespace {

using namespace std::chrono_literals;

// A job no card finds a share of, mined from the header prefix its seed gives.
TEST(BenchmarkJob, IsTheMinersOwnWithAHardTarget) {
    const PoolJob job = benchmark_job(7);
    EXPECT_EQ(job.job_id, "benchmark");
    EXPECT_EQ(job.zero_bits, 64u);
    EXPECT_EQ(leading_zero_bits(job.share_target), 64u);
    EXPECT_EQ(job.share_target[8], 0xFF);
    EXPECT_EQ(job.share_target[31], 0xFF);
    EXPECT_EQ(benchmark_job(7).header_prefix, job.header_prefix);
    EXPECT_NE(benchmark_job(8).header_prefix, job.header_prefix);
}

// The run waits out its seconds on the status's clock from the threads' start, looks at the
// power of the cards that mine every second, and takes each card's counts at the end.
TEST(MeasureBenchmark, WaitsItsSecondsAndAveragesThePowerOfMiningCards) {
    test::TestClock clock;
    std::chrono::nanoseconds now = 1000s;
    clock.now = [&now] { return now; };
    MinerStatus status("", "", {"card A (Vulkan)", "card B (Vulkan)"}, {}, {}, clock);
    std::vector<std::chrono::milliseconds> waits;
    int looks = 0;
    clock.on_sleep = [&](std::chrono::milliseconds wait) {
        waits.push_back(wait);
        now += wait;
        ++looks;
        // Card A mines at 150 W, then 250 W; card B has no sensor, and recovers from its third
        // look on.
        status.card(0).state = CardState::mining;
        status.card(1).state = looks < 3 ? CardState::mining : CardState::recovering;
        CardReadings a;
        a.power_watts = looks < 2 ? 150.0 : 250.0;
        status.publish_readings({a, {}});
        status.card(0)[CardCounter::nonces] += 100'000'000;
        status.card(0)[CardCounter::batches] += 20;
        status.card(1)[CardCounter::nonces] += looks < 3 ? 10'000'000 : 0;
    };
    status.card(0)[CardCounter::threads] = 65536;
    status.card(0)[CardCounter::iters] = 64;
    status.note_card_failed(1, "device lost: gone");
    // The threads began half a second before the measurement looked.
    const BenchmarkFigures figures = measure_benchmark(status, now - 500ms, 3);
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{1000ms, 1000ms, 500ms}));
    EXPECT_DOUBLE_EQ(figures.seconds, 3.0);
    ASSERT_EQ(figures.cards.size(), 2u);
    const BenchmarkCard& a = figures.cards[0];
    EXPECT_EQ(a.label, "card A (Vulkan)");
    EXPECT_EQ(a.nonces, 300'000'000u);
    EXPECT_EQ(a.batches, 60u);
    EXPECT_EQ(a.threads, 65536u);
    EXPECT_EQ(a.iters, 64u);
    ASSERT_TRUE(a.watts);
    EXPECT_NEAR(*a.watts, (150.0 + 250.0 + 250.0) / 3, 1e-9);
    const BenchmarkCard& b = figures.cards[1];
    EXPECT_EQ(b.state, CardState::recovering);
    EXPECT_EQ(b.reason, "device lost: gone");
    EXPECT_EQ(b.nonces, 20'000'000u);
    EXPECT_FALSE(b.watts);
}

// One line per card and the total, the figures from the counts; the run succeeds when a card
// mined to its end.
TEST(BenchmarkReport, RatesBatchTimesAndEfficiencyFromTheCounts) {
    BenchmarkFigures figures;
    figures.seconds = 6.0;
    figures.cards = {
        {.label = "A",
         .state = CardState::mining,
         .nonces = 229'638'144,
         .batches = 2'774,
         .threads = 49'408,
         .iters = 64,
         .watts = 73.4},
        {.label = "B",
         .state = CardState::recovering,
         .reason = "device lost: gone",
         .nonces = 12'000'000,
         .batches = 1,
         .threads = 65'536,
         .iters = 4},
        {.label = "C", .state = CardState::lost, .reason = "device hung: late"},
    };
    const std::vector<std::string> lines = benchmark_report(figures);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "[gpu0] A: 38.27 MH/s (229,638,144 nonces in 6.000 s); 2,774 batches, 2.16 ms each, "
              "the last of 49,408 threads x 64 iters; 0.52 MH/J at 73 W");
    EXPECT_EQ(lines[1],
              "[gpu1] B: 2.00 MH/s (12,000,000 nonces in 6.000 s); 1 batch, 6000.00 ms each, the "
              "last of 65,536 threads x 4 iters; no power reading; recovering at the end (device "
              "lost: gone)");
    EXPECT_EQ(lines[2],
              "[gpu2] C: 0.00 MH/s (0 nonces in 6.000 s); no batch completed; no power reading; "
              "lost at the end (device hung: late)");
    EXPECT_EQ(lines[3], "total of 3 cards: 40.27 MH/s; 0.52 MH/J at 73 W over 1 of 3 cards");
    EXPECT_TRUE(some_card_mined(figures));
    figures.cards[0].state = CardState::recovering;
    EXPECT_FALSE(some_card_mined(figures));  // none mined to the end
    figures.cards.resize(1);
    figures.cards[0].state = CardState::mining;
    EXPECT_EQ(benchmark_report(figures).back(), "total of 1 card: 38.27 MH/s; 0.52 MH/J at 73 W");
    figures.cards[0].watts.reset();
    EXPECT_EQ(benchmark_report(figures).back(), "total of 1 card: 38.27 MH/s; no power reading");
    figures.cards[0].nonces = 0;
    EXPECT_FALSE(some_card_mined(figures));
}

}  // namespace
}  // namespace vl
