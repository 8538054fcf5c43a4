// The mining loop with no geometry from the user, on a scripted card whose batches take a
// fixed cost plus their nonces at a rate the test sets, timed by a clock the card advances.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "mining/mining_shared.h"
#include "mining/mining_thread.h"
#include "support/test_clock.h"

namespace vl {
namespace {

// A card whose batch of n nonces takes fixed_seconds + n / rate on the test's clock; the rate
// may change before any batch. It is lost after `batches` batches, which ends the loop.
class PacedCard final : public OneShotCard {
  public:
    std::chrono::nanoseconds batch_bound(std::uint32_t, std::uint32_t,
                                         std::uint32_t) const override {
        return std::chrono::seconds(10);
    }

    struct Batch {
        Geometry geometry;
        double seconds;
    };

    PacedCard(double rate, std::size_t batches) : rate_(rate), batches_(batches) {}

    Result<BatchOutcome> run_batch(const MiningHeader&, std::uint32_t, std::uint64_t base,
                                   std::uint32_t threads, std::uint32_t iters) override {
        if (ran.size() == batches_) return Error{"script exhausted"};
        if (rate_change) rate_change(ran.size(), rate_);
        const Geometry geometry{threads, iters};
        // With an easy target the batch stops at a find somewhere in it.
        const std::uint64_t run =
            find_every == 0 ? geometry.nonces()
                            : std::min(geometry.nonces(), 1 + random_() % (2 * find_every));
        const double seconds = fixed_seconds + static_cast<double>(run) / rate_;
        now += std::chrono::nanoseconds(std::llround(seconds * 1e9));
        ran.push_back({geometry, seconds});
        if (run < geometry.nonces()) return BatchOutcome{true, base + run - 1};
        return BatchOutcome{};
    }

    double fixed_seconds = 50e-6;
    std::uint64_t find_every = 0;  // nonces per find on average; 0: never
    std::chrono::nanoseconds now{0};
    std::function<void(std::size_t batch, double& rate)> rate_change;
    std::vector<Batch> ran;

  private:
    double rate_;
    std::size_t batches_;
    std::mt19937_64 random_{7};
};

PoolJob hard_job() {
    PoolJob job;
    job.job_id = "j";
    job.zero_bits = 255;  // the card never finds anything
    return job;
}

struct Outcome {
    std::vector<PacedCard::Batch> batches;
    std::vector<std::string> lines;  // the loop's console lines
};

Outcome mine(PacedCard& card, const DeviceShape& shape) {
    test::TestClock paced;
    paced.now = [&card] { return card.now; };
    test::MiningShared shared({"paced (Vulkan)"}, paced);
    shared.job.replace_job(hard_job());
    MiningThreadArgs args;
    args.automatic = shape;
    testing::internal::CaptureStdout();
    run_mining_loop(card, shared.job, shared.status, args, [](auto, auto, const auto&, auto) {});
    const std::string out = testing::internal::GetCapturedStdout();
    Outcome outcome{card.ran, {}};
    std::size_t from = 0;
    for (std::size_t end; (end = out.find('\n', from)) != std::string::npos; from = end + 1) {
        outcome.lines.push_back(out.substr(from, end - from));
    }
    return outcome;
}

bool in_band(double seconds) {
    return seconds >= 0.035 && seconds <= 0.070;
}

// The first batch from `from` on that lands in the band; every later one before `to` must too.
std::size_t settles_at(const std::vector<PacedCard::Batch>& batches, std::size_t from,
                       std::size_t to) {
    std::size_t first = from;
    while (first < to && !in_band(batches[first].seconds)) ++first;
    for (std::size_t i = first; i < to; ++i) {
        EXPECT_TRUE(in_band(batches[i].seconds)) << "batch " << i << ": " << batches[i].seconds;
    }
    return first;
}

std::size_t geometry_lines(const Outcome& outcome) {
    std::size_t count = 0;
    for (const std::string& line : outcome.lines) {
        if (line.find("] [gpu0] geometry: ") != std::string::npos) ++count;
    }
    return count;
}

TEST(AutomaticGeometry, ARateThatWandersIsFollowedQuietly) {
    // The rate steps up by 1.45 and back, twice: each step puts the batch out of the band (a
    // 50 ms batch takes 34.5 ms at 1.45 times the rate, 72.5 ms at 1/1.45), so the card is
    // retuned at every step, but to sizes within the marked factor of one another. Without
    // the factor every retune would print a line.
    constexpr std::size_t PHASE = 10;
    PacedCard card(2e8, 5 * PHASE);
    card.rate_change = [](std::size_t batch, double& r) {
        if (batch % PHASE == 0 && batch > 0) r = (batch / PHASE) % 2 == 1 ? r * 1.45 : r / 1.45;
    };
    const Outcome outcome = mine(card, device_shape(0, 0, 0));
    ASSERT_EQ(outcome.batches.size(), 5 * PHASE);
    std::size_t resized = 0;
    for (std::size_t i = PHASE; i < outcome.batches.size(); ++i) {
        if (outcome.batches[i].geometry.nonces() != outcome.batches[i - 1].geometry.nonces()) {
            ++resized;
        }
    }
    EXPECT_GE(resized, 4u);
    EXPECT_LE(geometry_lines(outcome), 2u);
}

TEST(AutomaticGeometry, EveryRateSettlesInTheBandAndFollowsAHalvingAndADoubling) {
    const DeviceShape shapes[] = {device_shape(0, 0, 0), device_shape(72, 2560, 0),
                                  device_shape(0, 0, 512)};
    constexpr std::size_t PHASE = 12;  // batches at each rate
    std::printf(
        "rate, shape fill: first line; settled after N batches: geometry, batch ms, "
        "idle %%; batches to follow a halving / a doubling\n");
    for (double rate : {2e6, 2e7, 8e7, 2e8, 2e9, 2e10}) {
        for (const DeviceShape& shape : shapes) {
            SCOPED_TRACE(std::to_string(rate) + " nonces/s, fill " +
                         std::to_string(shape.fill_threads));
            PacedCard card(rate, 3 * PHASE);
            card.rate_change = [](std::size_t batch, double& r) {
                if (batch == PHASE) r /= 2;
                if (batch == 2 * PHASE) r *= 2;
            };
            const Outcome outcome = mine(card, shape);
            ASSERT_EQ(outcome.batches.size(), 3 * PHASE);

            const std::size_t settled = settles_at(outcome.batches, 0, PHASE);
            const std::size_t halved = settles_at(outcome.batches, PHASE, 2 * PHASE);
            const std::size_t doubled = settles_at(outcome.batches, 2 * PHASE, 3 * PHASE);
            EXPECT_LE(settled, 3u);
            EXPECT_LE(halved - PHASE, 3u);
            EXPECT_LE(doubled - 2 * PHASE, 3u);
            for (std::size_t i = settled; i < outcome.batches.size(); ++i) {
                EXPECT_LE(card.fixed_seconds / outcome.batches[i].seconds, 0.01) << "batch " << i;
            }
            for (const PacedCard::Batch& b : outcome.batches) {
                ASSERT_GE(b.geometry.iters, 1u);
                ASSERT_EQ(b.geometry.threads % 256, 0u);
                ASSERT_LE(b.geometry.threads, MAX_THREADS);
                ASSERT_LE(b.geometry.nonces(), 0xFFFF'FFFFu);
            }
            // Once settled at the start, once after each change of rate.
            EXPECT_EQ(geometry_lines(outcome), 3u);
            ASSERT_FALSE(outcome.lines.empty());
            const PacedCard::Batch& first = outcome.batches.front();
            EXPECT_NE(
                outcome.lines.front().find(
                    "mining thread up (paced (Vulkan)): " + std::to_string(first.geometry.threads) +
                    " threads x " + std::to_string(first.geometry.iters) + " iters"),
                std::string::npos);

            const PacedCard::Batch& at = outcome.batches[settled];
            std::printf("%.0e, %u: %u x %u; %zu: %u x %u = %llu, %.1f ms, %.2f%%; %zu / %zu\n",
                        rate, shape.fill_threads, first.geometry.threads, first.geometry.iters,
                        settled, at.geometry.threads, at.geometry.iters,
                        static_cast<unsigned long long>(at.geometry.nonces()), at.seconds * 1e3,
                        100 * card.fixed_seconds / at.seconds, halved - PHASE, doubled - 2 * PHASE);
        }
    }
}

TEST(AutomaticGeometry, TheLineSaysWhatTheCardSettledOn) {
    PacedCard card(80e6, 8);
    const Outcome outcome = mine(card, device_shape(0, 0, 512));
    std::vector<std::string> geometry;
    for (const std::string& line : outcome.lines) {
        const auto at = line.find("[gpu0] geometry: ");
        if (at != std::string::npos) geometry.push_back(line.substr(at));
    }
    ASSERT_EQ(geometry.size(), 1u);
    // 80 MH/s: the first batch, 65,536 nonces in 0.87 ms with the fixed cost, says 75.3 MH/s,
    // so 3.77 million nonces for 50 ms, in threads of 64; they take 47 ms at 80 MH/s.
    EXPECT_EQ(geometry[0],
              "[gpu0] geometry: 59136 threads x 64 iters = 3784704 nonces/dispatch, "
              "47 ms per batch");
}

TEST(AutomaticGeometry, BatchesThatStopAtFindsNeitherMisleadNorUnsettleIt) {
    // 80 MH/s with a find every 65,536 nonces or so: nearly every batch stops early, after a
    // random part of itself.
    PacedCard card(80e6, 400);
    card.find_every = 65'536;
    const Outcome outcome = mine(card, device_shape(0, 0, 512));
    ASSERT_EQ(outcome.batches.size(), 400u);
    EXPECT_LE(geometry_lines(outcome), 2u);
    for (const PacedCard::Batch& b : outcome.batches) EXPECT_LE(b.seconds, 0.070);
}

TEST(AutomaticGeometry, TheUsersGeometryIsKeptAsItIs) {
    PacedCard card(2e10, 20);
    test::TestClock paced;
    paced.now = [&card] { return card.now; };
    test::MiningShared shared({"paced (Vulkan)"}, paced);
    shared.job.replace_job(hard_job());
    MiningThreadArgs args{0, 4'194'304, 1};
    testing::internal::CaptureStdout();
    run_mining_loop(card, shared.job, shared.status, args, [](auto, auto, const auto&, auto) {});
    const std::string out = testing::internal::GetCapturedStdout();
    for (const PacedCard::Batch& b : card.ran) EXPECT_EQ(b.geometry, (Geometry{4'194'304, 1}));
    EXPECT_EQ(out.find("geometry:"), std::string::npos);
}

}  // namespace
}  // namespace vl
