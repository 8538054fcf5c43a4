// Cutting a batch into dispatches on a software rasteriser: the slice sizes, and that a sliced
// batch on the test card reports a nonce from the first slice that holds one.
#include "lib/batch_slices.h"

#include <gtest/gtest.h>

#include <thread>

#include "lib/gpu_miner.h"
#include "model/mining_header.h"
#include "support/kernel_headers.h"
#include "support/test_card.h"

namespace vl {
namespace {

TEST(SliceThreads, HoldAQuarterOfAnExpectedFindInWholeWorkgroups) {
    struct Case {
        std::uint32_t threads;
        std::uint32_t iters;
        std::uint32_t zero_bits;
        std::uint32_t minimum;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {4'194'304, 1, 16, 512, 16'384},      // 2^14 nonces
        {4'194'304, 1, 20, 512, 262'144},     // 2^18 nonces
        {4'194'304, 4, 16, 512, 4'096},       // 2^14 nonces in runs of 4
        {4'194'304, 3, 16, 512, 5'376},       // 5,461 threads, down to whole workgroups
        {4'194'304, 64, 16, 512, 512},        // 256 threads would leave CPUs idle
        {4'194'304, 256, 16, 512, 512},       // 64 threads, the same
        {4'194'304, 1, 0, 512, 512},          // every nonce qualifies: the minimum
        {4'194'304, 1, 1, 512, 512},          // every other nonce qualifies
        {4'194'304, 1, 24, 512, 4'194'304},   // 2^22 nonces: the batch as it is
        {4'194'304, 1, 34, 512, 4'194'304},   // 2^32 nonces
        {4'194'304, 1, 255, 512, 4'194'304},  // nothing ever qualifies
        {4'194'304, 1, 0xFFFF'FFFF, 512, 4'194'304},
        {300, 1, 8, 512, 300},                 // a batch below the minimum is not cut
        {0, 1, 16, 512, 0},                    // no threads, no slice
        {16'776'960, 1, 28, 256, 16'776'960},  // 2^26 nonces: the largest batch fits
        {16'776'960, 1, 25, 256, 8'388'608},   // 2^23 nonces: two slices
        {65'536, 0, 16, 512, 16'384},          // iters 0 counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " x " << c.iters << ", zero_bits "
                                        << c.zero_bits << ", minimum " << c.minimum);
        EXPECT_EQ(slice_threads(c.threads, c.iters, c.zero_bits, c.minimum), c.expected);
    }
}

TEST(SliceThreads, MinimumIsOneWorkgroupPerCpuThread) {
    EXPECT_EQ(minimum_slice_threads(0), 256u);
    EXPECT_EQ(minimum_slice_threads(1), 256u);
    EXPECT_EQ(minimum_slice_threads(2), 512u);
    EXPECT_EQ(minimum_slice_threads(64), 16'384u);
}

TEST(SlicedBatch, ReportsANonceFromTheFirstSliceThatHoldsOne) {
    auto opened = test::open_test_card();
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    GpuMiner& card = opened.value();

    // 12 zero bits: slices of 1024 nonces (or the one-workgroup-per-CPU minimum), and a batch
    // of 16 of them, which holds several qualifying nonces.
    constexpr std::uint32_t ZERO_BITS = 12;
    const std::uint32_t slice = slice_threads(
        1u << 15, 1, ZERO_BITS, minimum_slice_threads(std::thread::hardware_concurrency()));
    const std::uint32_t threads = 16 * slice;
    for (std::uint8_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(static_cast<int>(seed));
        const MiningHeader header = test::seeded_header(seed);
        const std::uint64_t base = std::uint64_t{seed} << 36;
        const auto found = test::cpu_first(header, base, threads, ZERO_BITS);
        ASSERT_TRUE(found.has_value());
        const std::uint64_t first = *found - base;

        const auto result = card.run_batch(header, ZERO_BITS, base, threads, 1);
        ASSERT_TRUE(result.ok()) << result.error().message;
        ASSERT_TRUE(result.value().found);
        const std::uint64_t offset = result.value().nonce - base;
        // On hardware the batch is one dispatch and any qualifying nonce of it may come back.
        if (card.is_software()) {
            EXPECT_EQ(offset / slice, first / slice) << "first qualifying offset " << first;
        }
        EXPECT_LT(offset, threads);
        EXPECT_GE(test::cpu_zero_bits(header, result.value().nonce), ZERO_BITS);
    }
}

}  // namespace
}  // namespace vl
