// The tuner of the automatic geometry as a pure function of the batches it is told about: the
// geometry of a batch size within every limit, and the sizes it picks for cards of given rates.
#include "mining/geometry_tuner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "lib/batch_slices.h"

namespace vl {
namespace {

constexpr std::uint32_t NO_TARGET = 255;  // no job cuts batches at this many zero bits
const DeviceShape SOFTWARE = device_shape(0, 0, 512);
const DeviceShape GPU_WITHOUT_FIGURES = device_shape(0, 0, 0);
const DeviceShape RX_6800_XT = device_shape(72, 2560, 0);  // 72 CUs x 2 SIMDs x 20 waves x 64

TEST(DeviceShape, FillsFromTheDriversFiguresOrAGuess) {
    EXPECT_EQ(RX_6800_XT.fill_threads, 184'320u);
    EXPECT_EQ(RX_6800_XT.slice_minimum, 0u);
    EXPECT_EQ(device_shape(3, 100, 0).fill_threads, 512u);  // 300 up to whole workgroups
    EXPECT_EQ(GPU_WITHOUT_FIGURES.fill_threads, DEFAULT_FILL_THREADS);
    EXPECT_EQ(SOFTWARE.fill_threads, 512u);
    EXPECT_EQ(SOFTWARE.slice_minimum, 512u);
    EXPECT_EQ(device_shape(0xFFFF'FFFF, 0xFFFF'FFFF, 0).fill_threads, MAX_THREADS);
}

TEST(GeometryFor, SplitsABatchIntoThreadsAndIters) {
    struct Case {
        const char* what;
        std::uint64_t nonces;
        std::uint32_t zero_bits;
        DeviceShape shape;
        Geometry want;
    };
    const Case cases[] = {
        {"lavapipe's batch, 64 per thread", 4'194'304, NO_TARGET, SOFTWARE, {65'536, 64}},
        {"16 zero bits: a slice of 512 threads holds 2^14", 4'194'304, 16, SOFTWARE, {131'072, 32}},
        {"20 zero bits cut nothing more", 4'194'304, 20, SOFTWARE, {65'536, 64}},
        {"10 zero bits: one nonce a thread", 4'194'304, 10, SOFTWARE, {4'194'304, 1}},
        {"a fast card's batch", 1'000'000'000, NO_TARGET, RX_6800_XT, {15'625'216, 64}},
        {"at least the card's fill", 10'000'000, NO_TARGET, RX_6800_XT, {184'320, 54}},
        {"a slow card: no more threads than nonces",
         100'000,
         NO_TARGET,
         GPU_WITHOUT_FIGURES,
         {100'096, 1}},
        {"the smallest batch: one workgroup", 0, NO_TARGET, GPU_WITHOUT_FIGURES, {256, 1}},
        {"the largest batch", 0xFFFF'FFFF, NO_TARGET, RX_6800_XT, {MAX_THREADS, 256}},
        {"beyond 32 bits: the largest", std::uint64_t{1} << 40, 16, SOFTWARE, {MAX_THREADS, 32}},
        {"no slices on hardware", 4'194'304, 16, GPU_WITHOUT_FIGURES, {131'072, 32}},
    };
    for (const Case& c : cases) {
        const Geometry got = geometry_for(c.nonces, c.zero_bits, c.shape);
        EXPECT_EQ(got.threads, c.want.threads) << c.what;
        EXPECT_EQ(got.iters, c.want.iters) << c.what;
    }
}

TEST(GeometryFor, NeverBreaksALimit) {
    const std::vector<DeviceShape> shapes = {SOFTWARE, GPU_WITHOUT_FIGURES, RX_6800_XT,
                                             device_shape(0, 0, 256 * 64)};
    for (const DeviceShape& shape : shapes) {
        for (std::uint32_t zero_bits : {0u, 1u, 2u, 9u, 16u, 24u, 34u, 35u, 255u}) {
            for (double nonces = 1; nonces < 1e13; nonces *= 1.7) {
                const auto n = static_cast<std::uint64_t>(nonces);
                const Geometry g = geometry_for(n, zero_bits, shape);
                SCOPED_TRACE(std::to_string(n) + " nonces, " + std::to_string(zero_bits) +
                             " zero bits, slice minimum " + std::to_string(shape.slice_minimum));
                ASSERT_GE(g.threads, 256u);
                ASSERT_EQ(g.threads % 256, 0u);
                ASSERT_LE(g.threads, MAX_THREADS);
                ASSERT_GE(g.iters, 1u);
                ASSERT_LE(g.nonces(), 0xFFFF'FFFFu);
                // Within a factor of two of the size asked for, where the limits allow it:
                // a slice's iters bound the batch's iters on a software card.
                const std::uint64_t largest =
                    shape.slice_minimum == 0 || zero_bits > 34
                        ? 0x7FFF'FFFFu
                        : std::uint64_t{MAX_THREADS} *
                              std::max<std::uint64_t>(
                                  1, (zero_bits < 2 ? 1 : std::uint64_t{1} << (zero_bits - 2)) /
                                         shape.slice_minimum);
                if (n >= 512 && n <= std::min<std::uint64_t>(largest, 0x7FFF'FFFFu)) {
                    ASSERT_GE(2 * g.nonces(), n);
                    ASSERT_LE(g.nonces(), 2 * n);
                }
                // A software card's slices keep to a quarter of an expected find whenever a
                // slice of its fewest threads can.
                if (shape.slice_minimum != 0 && zero_bits >= 2 && zero_bits <= 34 &&
                    (std::uint64_t{1} << (zero_bits - 2)) >= shape.slice_minimum) {
                    const std::uint32_t slice =
                        slice_threads(g.threads, g.iters, zero_bits, shape.slice_minimum);
                    ASSERT_LE(std::uint64_t{slice} * g.iters, std::uint64_t{1} << (zero_bits - 2));
                }
            }
        }
    }
}

// Feeds the tuner the batches of a card that runs `rate` nonces per second after a fixed
// cost per batch; gives each batch's duration.
struct PacedRun {
    explicit PacedRun(const DeviceShape& shape) : tuner(shape) {}

    GeometryTuner tuner;
    double fixed_seconds = 50e-6;
    std::vector<double> durations;
    int settled_lines = 0;

    void run(double rate, int batches, std::uint32_t zero_bits = NO_TARGET) {
        for (int i = 0; i < batches; ++i) {
            const Geometry g = tuner.next(zero_bits);
            const double seconds = fixed_seconds + static_cast<double>(g.nonces()) / rate;
            durations.push_back(seconds);
            if (tuner.record({g.nonces(), seconds})) ++settled_lines;
        }
    }
};

bool in_band(double seconds) {
    return seconds >= 0.035 && seconds <= 0.070;
}

TEST(GeometryTuner, ReachesTheBandWithinAFewBatchesAtEveryRate) {
    for (double rate : {2e6, 2e7, 8e7, 2e8, 2e9, 2e10}) {
        SCOPED_TRACE(rate);
        PacedRun run(GPU_WITHOUT_FIGURES);
        run.run(rate, 20);
        int first = 0;
        while (first < 20 && !in_band(run.durations[static_cast<std::size_t>(first)])) ++first;
        EXPECT_LE(first, 3);
        for (std::size_t i = static_cast<std::size_t>(first); i < run.durations.size(); ++i) {
            EXPECT_TRUE(in_band(run.durations[i])) << "batch " << i;
            EXPECT_LE(run.fixed_seconds / run.durations[i], 0.01) << "batch " << i;
        }
        EXPECT_TRUE(run.tuner.settled());
        EXPECT_EQ(run.settled_lines, 1);
    }
}

TEST(GeometryTuner, StaysPutThroughNoiseAndASingleSlowBatch) {
    PacedRun run(SOFTWARE);
    run.run(80e6, 10);
    const std::uint64_t settled = run.tuner.nonces();
    // +-30% from batch to batch, and one batch held up to a fifth of the rate.
    const double factors[] = {1.3, 0.7, 1.25, 0.75, 1.3, 0.2, 1.0, 0.72, 1.28, 1.0, 0.7, 1.3};
    for (double f : factors) run.run(80e6 * f, 1);
    EXPECT_EQ(run.tuner.nonces(), settled);
    EXPECT_EQ(run.settled_lines, 1);
}

TEST(GeometryTuner, DoesNotChaseAMachineSharedWithOtherWork) {
    // A software card on a machine busy with other work. Measured on lavapipe beside two busy
    // loops, a batch's rate lay within 0.62 to 1.23 times the median (5% to 95%), each batch
    // much like the one before (correlation 0.6); the tuner that sized by the median of three
    // batches after a resize, and by a single batch right after one, resized 32 times in a
    // minute, 1.5 times up and down. Here the rate's logarithm wanders about its mean (a
    // deviation of 0.15, 0.5 of it carried from batch to batch) and one batch in ten is held
    // up to a third: the mean never moves, so every resize chases noise.
    std::size_t resizes = 0;
    for (unsigned seed : {1u, 2u, 3u}) {
        PacedRun run(SOFTWARE);
        run.run(80e6, 10);
        std::mt19937 random(seed);
        std::normal_distribution<double> step(0, 0.15 * std::sqrt(0.75));
        double deviation = 0;
        for (int i = 0; i < 2000; ++i) {
            deviation = 0.5 * deviation + step(random);
            const double held_up = i % 10 == 5 ? 3 : 1;
            const std::uint64_t before = run.tuner.nonces();
            run.run(80e6 * std::exp(deviation) / held_up, 1);
            if (run.tuner.nonces() != before) ++resizes;
        }
    }
    EXPECT_LE(resizes, 6u) << "in 3 x 2,000 batches (3 x 100 s)";
}

TEST(GeometryTuner, FollowsAHalvingAndADoublingOfTheRate) {
    for (double rate : {2e6, 8e7, 2e10}) {
        SCOPED_TRACE(rate);
        PacedRun run(RX_6800_XT);
        run.run(rate, 10);
        run.run(rate / 2, 10);
        run.run(rate, 10);
        for (std::size_t phase : {10u, 20u}) {
            std::size_t back = phase;
            while (back < phase + 10 && !in_band(run.durations[back])) ++back;
            EXPECT_LE(back - phase, 3u) << "after batch " << phase;
            for (std::size_t i = back; i < phase + 10; ++i) EXPECT_TRUE(in_band(run.durations[i]));
        }
        EXPECT_EQ(run.settled_lines, 3);  // once at the start, once after each change
    }
}

TEST(GeometryTuner, SettlesAtALimitItCannotPass) {
    // 200 GH/s: the largest batch lasts 21 ms; nothing larger is allowed.
    PacedRun fast(RX_6800_XT);
    fast.run(2e11, 10);
    EXPECT_TRUE(fast.tuner.settled());
    EXPECT_EQ(fast.settled_lines, 1);
    EXPECT_EQ(fast.tuner.next(NO_TARGET).nonces(), std::uint64_t{MAX_THREADS} * 256);
    // 1,000 nonces a second: even one workgroup's batch is far beyond the band.
    PacedRun slow(GPU_WITHOUT_FIGURES);
    slow.run(1e3, 5);
    EXPECT_TRUE(slow.tuner.settled());
    EXPECT_EQ(slow.settled_lines, 1);
    EXPECT_EQ(slow.tuner.next(NO_TARGET), (Geometry{256, 1}));
}

TEST(GeometryTuner, IgnoresBatchesWithoutWorkOrTime) {
    GeometryTuner tuner(SOFTWARE);
    const std::uint64_t first = tuner.nonces();
    EXPECT_FALSE(tuner.record({0, 0.05}));
    EXPECT_FALSE(tuner.record({1000, 0.0}));
    EXPECT_FALSE(tuner.record({1000, std::nan("")}));
    EXPECT_EQ(tuner.nonces(), first);
    EXPECT_FALSE(tuner.settled());
}

TEST(DescribeGeometry, SaysWhatACardSettledOn) {
    EXPECT_EQ(describe_geometry({65'536, 64}, 0.0524),
              "65536 threads x 64 iters = 4194304 nonces/dispatch, 52 ms per batch");
}

}  // namespace
}  // namespace vl
