// The proof-of-work kernel and the GPU miner on a real Vulkan device (lavapipe in CI). Every
// result is checked against the CPU's BLAKE3 of the same header.
#include "lib/gpu_miner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "gpu/adapters.h"
#include "gpu/faults/fault_injector.h"
#include "gpu/faults/left_behind.h"
#include "lib/kernel_params.h"
#include "lib/self_check.h"
#include "model/mining_header.h"
#include "support/junk_params.h"
#include "support/kernel_headers.h"
#include "support/test_card.h"

namespace vl {
namespace {

using test::cpu_zero_bits;
using test::junk_params;
using test::open_test_card;
using test::seeded_header;
using test::with_nonce;

BatchOutcome run(GpuMiner& card, const ParamsBlock& params, std::uint32_t threads) {
    auto result = card.run_kernel(params, workgroup_count(threads));
    EXPECT_TRUE(result.ok()) << result.error().message;
    return result.ok() ? read_outcome(result.value()) : BatchOutcome{};
}

class GpuMinerTest : public ::testing::Test {
  protected:
    // One card for all tests of the suite, released after the last of them.
    static void SetUpTestSuite() {
        auto opened = open_test_card();
        if (opened) {
            shared_card_.emplace(std::move(opened).value());
        } else {
            open_error_ = opened.error().message;
        }
    }
    static void TearDownTestSuite() { shared_card_.reset(); }

    void SetUp() override { ASSERT_TRUE(shared_card_.has_value()) << open_error_; }

    static GpuMiner* card() { return &*shared_card_; }

  private:
    static inline std::optional<GpuMiner> shared_card_;
    static inline std::string open_error_;
};

TEST_F(GpuMinerTest, SelfCheckPasses) {
    const auto checked = self_check(*card());
    EXPECT_TRUE(checked.ok()) << checked.error().message;
}

TEST_F(GpuMinerTest, SelfCheckModeHashesExactlyTheBaseNonce) {
    struct Case {
        std::uint64_t seed;
        std::uint64_t base;
        std::uint32_t threads;
        std::uint32_t iters;
    };
    const Case cases[] = {
        {1, 0, 1, 1},
        {2, 0x0123'4567'89AB'CDEFull, 1, 1},
        {3, 0xFFFF'FFFF'FFFF'FFFFull, 300, 7},
        {4, 0x0000'0001'0000'0000ull, 256, 1},
        {5, 0x0000'0000'FFFF'FFFFull, 1, 1000},
        {6, 0x8000'0000'0000'0001ull, 513, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const MiningHeader header = seeded_header(c.seed);
        const auto result = card()->run_kernel(
            junk_params(header, SELF_CHECK_ZERO_BITS, c.base, c.threads, c.iters),
            workgroup_count(c.threads));
        ASSERT_TRUE(result.ok()) << result.error().message;
        EXPECT_EQ(read_hash(result.value()), pow_hash(with_nonce(header, c.base)));
        // found and the nonce halves stay as the host cleared them.
        for (std::size_t i = 0; i < RESULT_HASH_OFFSET; ++i) EXPECT_EQ(result.value()[i], 0) << i;
    }
}

TEST_F(GpuMinerTest, ReportedNonceQualifiesOnTheCpu) {
    struct Case {
        std::uint64_t seed;
        std::uint64_t base;
        std::uint32_t zero_bits;
        std::uint32_t threads;
        std::uint32_t iters;
    };
    const Case cases[] = {
        {20, 0, 0, 256, 1},
        {21, 0x0000'0005'0000'0000ull, 8, 4096, 1},
        {22, 0xABCD'EF00'0000'0000ull, 12, 4096, 16},
        {23, 0xFFFF'FFFF'FFFF'0000ull, 10, 1000, 64},  // the range wraps past 2^64 - 1
        {24, 0x0000'0000'FFFF'F000ull, 9, 300, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        const MiningHeader header = seeded_header(c.seed);
        const std::uint64_t total = std::uint64_t{c.threads} * c.iters;
        bool any = false;
        for (std::uint64_t i = 0; i < total && !any; ++i) {
            any = cpu_zero_bits(header, c.base + i) >= c.zero_bits;
        }
        const auto result =
            card()->run_batch(with_nonce(header, 0), c.zero_bits, c.base, c.threads, c.iters);
        ASSERT_TRUE(result.ok()) << result.error().message;
        const BatchOutcome outcome = result.value();
        ASSERT_EQ(outcome.found, any);
        EXPECT_LT(outcome.nonce - c.base, total);  // inside the batch's range, modulo 2^64
        EXPECT_GE(cpu_zero_bits(header, outcome.nonce), c.zero_bits);
    }
}

TEST_F(GpuMinerTest, NoThreadsTestNothing) {
    const MiningHeader header = seeded_header(30);
    // run_batch dispatches no workgroup at all.
    const auto none = card()->run_batch(header, 0, 77, 0, 1);
    ASSERT_TRUE(none.ok()) << none.error().message;
    EXPECT_FALSE(none.value().found);
    EXPECT_EQ(none.value().nonce, 0u);
    // A dispatched workgroup whose invocations all lie beyond `threads` tests nothing either.
    const auto result = card()->run_kernel(junk_params(header, 0, 77, 0, 1), 1);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result.value(), ResultBlock{});
}

// The base of the first window of `window` consecutive failing nonces directly followed by a
// qualifying one, searched from nonce 0 upward.
std::uint64_t base_before_first_find(const MiningHeader& header, std::uint32_t zero_bits,
                                     std::uint64_t window) {
    std::uint64_t failing = 0;
    for (std::uint64_t n = 0;; ++n) {
        if (cpu_zero_bits(header, n) >= zero_bits) {
            if (failing >= window) return n - window;
            failing = 0;
        } else {
            ++failing;
        }
    }
}

TEST_F(GpuMinerTest, SecondWorkgroupRunsButItsSurplusInvocationsTestNothing) {
    const MiningHeader header = seeded_header(40);
    constexpr std::uint32_t ZERO_BITS = 8;

    // Offsets 0..255 fail and offset 256, tested by the one real invocation of the second
    // workgroup, qualifies.
    const std::uint64_t reached = base_before_first_find(header, ZERO_BITS, 256);
    const auto found = card()->run_batch(header, ZERO_BITS, reached, 257, 1);
    ASSERT_TRUE(found.ok()) << found.error().message;
    EXPECT_TRUE(found.value().found);
    EXPECT_EQ(found.value().nonce, reached + 256);

    // Offsets 0..256 fail and offset 257 qualifies: only a surplus invocation could find it.
    const std::uint64_t beyond = base_before_first_find(header, ZERO_BITS, 257);
    const auto nothing = card()->run_batch(header, ZERO_BITS, beyond, 257, 1);
    ASSERT_TRUE(nothing.ok()) << nothing.error().message;
    EXPECT_FALSE(nothing.value().found);
    EXPECT_EQ(nothing.value().nonce, 0u);
}

TEST_F(GpuMinerTest, NonceCarriesIntoTheHighHalfAndWraps) {
    struct Case {
        const char* what;
        std::uint64_t base;
        std::uint32_t threads;
        std::uint32_t iters;
    };
    const Case cases[] = {
        {"carry within an invocation", 0x1234'5678'FFFF'FFFFull, 1, 2},
        {"carry across invocations", 0x1234'5678'FFFF'FFFFull, 2, 1},
        {"wrap within an invocation", 0xFFFF'FFFF'FFFF'FFFFull, 1, 2},
        {"wrap across invocations", 0xFFFF'FFFF'FFFF'FFFFull, 2, 1},
    };
    constexpr std::uint32_t ZERO_BITS = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A header for which the nonce at offset 0 fails and the one at offset 1 qualifies.
        std::uint64_t seed = 50;
        while (cpu_zero_bits(seeded_header(seed), c.base) >= ZERO_BITS ||
               cpu_zero_bits(seeded_header(seed), c.base + 1) < ZERO_BITS) {
            ++seed;
        }
        const BatchOutcome outcome =
            run(*card(), junk_params(seeded_header(seed), ZERO_BITS, c.base, c.threads, c.iters),
                c.threads);
        EXPECT_TRUE(outcome.found);
        EXPECT_EQ(outcome.nonce, c.base + 1);
    }
}

TEST_F(GpuMinerTest, UnreachableZeroBitsFindNothing) {
    const MiningHeader header = seeded_header(60);
    for (const std::uint32_t zero_bits : {256u, 257u, 0xFFFF'FFFEu}) {
        SCOPED_TRACE(zero_bits);
        const auto result = card()->run_batch(header, zero_bits, 0x0000'0003'0000'0000ull, 4096, 4);
        ASSERT_TRUE(result.ok()) << result.error().message;
        EXPECT_FALSE(result.value().found);
        EXPECT_EQ(result.value().nonce, 0u);
    }
}

TEST_F(GpuMinerTest, EveryBatchStartsFromAClearedResult) {
    const MiningHeader header = seeded_header(70);
    const auto first = card()->run_batch(header, 0, 0x0000'0009'0000'0005ull, 256, 1);
    ASSERT_TRUE(first.ok()) << first.error().message;
    ASSERT_TRUE(first.value().found);

    const auto second = card()->run_batch(header, 256, 0x0000'0009'0000'0005ull, 256, 1);
    ASSERT_TRUE(second.ok()) << second.error().message;
    EXPECT_FALSE(second.value().found);
    EXPECT_EQ(second.value().nonce, 0u);

    // The hash written by a self-check does not survive into the next batch either.
    const auto checked = card()->run_kernel(self_check_params(), 1);
    ASSERT_TRUE(checked.ok()) << checked.error().message;
    ASSERT_NE(read_hash(checked.value()), Hash256{});
    const auto after = card()->run_kernel(make_params(header, 256, 0, 256, 1), 1);
    ASSERT_TRUE(after.ok()) << after.error().message;
    EXPECT_EQ(after.value(), ResultBlock{});
}

TEST(GpuMinerFailure, ALostDeviceEndsTheCardWithoutAnOutcome) {
    struct Case {
        gpu::FailurePoint point;
        std::string message;
    };
    const Case cases[] = {
        {gpu::FailurePoint::lost_at_submit, "vkQueueSubmit: VK_ERROR_DEVICE_LOST"},
        {gpu::FailurePoint::lost, "vkWaitForFences: VK_ERROR_DEVICE_LOST"},
    };
    const MiningHeader header = seeded_header(80);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        CardOptions options;
        gpu::FaultInjector faults(*options.clock);
        options.queue = faults.queue();
        auto opened = open_test_card(options);
        ASSERT_TRUE(opened.ok()) << opened.error().message;
        GpuMiner& card = opened.value();
        // zero_bits 0: any batch that produced an outcome would report a find.
        ASSERT_TRUE(card.run_batch(header, 0, 1, 256, 1).ok());

        faults.fail_next_run(c.point);
        const auto lost = card.run_batch(header, 0, 1, 256, 1);
        ASSERT_FALSE(lost.ok());
        EXPECT_EQ(lost.error().kind, ErrorKind::gone);
        EXPECT_EQ(lost.error().message, c.message);

        // The card stays unusable, still lost; nothing it returns is taken for a result.
        const auto later = card.run_batch(header, 0, 1, 256, 1);
        ASSERT_FALSE(later.ok());
        EXPECT_EQ(later.error().kind, ErrorKind::gone);
        EXPECT_NE(later.error().message.find(c.message), std::string::npos);
        const auto checked = self_check(card);
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error().kind, ErrorKind::gone);
        EXPECT_NE(checked.error().message.find(c.message), std::string::npos);
    }
}

// A card that never finishes its work: the fault injector's waits for it all time out, on the
// real device.
class GpuMinerHang : public ::testing::Test {
  protected:
    using Clock = std::chrono::steady_clock;

    void SetUp() override { open_card(BOUNDS); }

    // The card, opened (again) with these bounds and the test's fault injector.
    void open_card(const DeadlineSettings& deadlines) {
        card_.reset();
        CardOptions options;
        options.deadlines = deadlines;
        options.queue = faults_.queue();
        auto opened = open_test_card(options);
        ASSERT_TRUE(opened.ok()) << opened.error().message;
        card_.emplace(std::move(opened).value());
    }

    // Short bounds, for the test's sake; a working dispatch of the sizes used here ends long
    // before them, also on a machine busy with other work (a first batch of 262,144 nonces may
    // take 1.3 s before the card has a record).
    static constexpr DeadlineSettings BOUNDS{std::chrono::seconds(2), std::chrono::seconds(2),
                                             std::chrono::microseconds(5), 20};

    // The card is unusable for good, still hung, and says why.
    void expect_unusable(const std::string& why) {
        const auto later = card_->run_batch(seeded_header(90), 0, 1, 256, 1);
        ASSERT_FALSE(later.ok());
        EXPECT_EQ(later.error().kind, ErrorKind::timed_out);
        EXPECT_NE(later.error().message.find(why), std::string::npos) << later.error().message;
    }

    // Lets the card go: a device whose work never finished is left behind (and, since the
    // stuck fault submitted none, may be destroyed by the test now); one whose work finished
    // after its deadline is destroyed.
    void release_hung_card(bool work_finished_late) {
        const std::size_t before = gpu::count_devices_left_behind();
        EXPECT_EQ(card_->release(), !work_finished_late);
        card_.reset();
        EXPECT_EQ(gpu::count_devices_left_behind(), before + (work_finished_late ? 0 : 1));
        gpu::destroy_devices_left_behind();
    }

    gpu::FaultInjector faults_{real_clock()};  // the card's clock (CardOptions::clock)
    std::optional<GpuMiner> card_;
};

// The self-check of a card whose work never finishes: given up at its deadline, and the device
// left behind when the card is let go.
TEST_F(GpuMinerHang, SelfCheckGivesUpAtItsDeadline) {
    faults_.fail_next_run(gpu::FailurePoint::stuck);
    const auto started = Clock::now();
    const auto checked = self_check(*card_);
    const auto took = Clock::now() - started;
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error().kind, ErrorKind::timed_out);
    EXPECT_EQ(checked.error().message, "the card did not complete its work within 2.0 s");
    EXPECT_GE(took, BOUNDS.self_check);
    EXPECT_LT(took, std::chrono::seconds(30));  // the wait ends soon after the deadline
    expect_unusable("did not complete its work within 2.0 s");
    release_hung_card(false);
}

TEST_F(GpuMinerHang, BatchGivesUpAtTheBoundOfItsWork) {
    const MiningHeader header = seeded_header(91);
    // Batches that find nothing give the card its record.
    for (int i = 0; i < 3; ++i) {
        const auto ran = card_->run_batch(header, 256, 0, 65536, 4);
        ASSERT_TRUE(ran.ok()) << ran.error().message;
    }
    faults_.fail_next_run(gpu::FailurePoint::hang);
    const auto started = Clock::now();
    const auto hung = card_->run_batch(header, 256, 0, 65536, 4);
    const auto took = Clock::now() - started;
    ASSERT_FALSE(hung.ok());
    EXPECT_EQ(hung.error().kind, ErrorKind::timed_out) << hung.error().message;
    EXPECT_GE(took, BOUNDS.minimum);
    EXPECT_LT(took, std::chrono::seconds(60));
    expect_unusable("did not complete its work within");
    // The fault's real work finished long before the deadline: nothing is left behind.
    release_hung_card(true);
}

// A card whose work outlasted its deadline and its device, as a slow card on a busy machine:
// the device is left behind while the work may still run, and destroyed by the first opening
// after the work has ended, rather than kept for good with its memory and threads.
TEST_F(GpuMinerHang, ADeviceLeftBehindGoesOnceItsLateWorkHasEnded) {
    faults_.hold_next_run();
    const auto hung = card_->run_batch(seeded_header(93), 256, 0, 4096, 1);
    ASSERT_FALSE(hung.ok());
    EXPECT_EQ(hung.error().kind, ErrorKind::timed_out) << hung.error().message;
    const std::size_t before = gpu::count_devices_left_behind();
    EXPECT_TRUE(card_->release());  // its work has not even reached the queue yet
    card_.reset();
    EXPECT_EQ(gpu::count_devices_left_behind(), before + 1);
    ASSERT_NO_FATAL_FAILURE(open_card(BOUNDS));  // still running: kept
    EXPECT_EQ(gpu::count_devices_left_behind(), before + 1);
    faults_.finish_held_run();
    ASSERT_NO_FATAL_FAILURE(open_card(BOUNDS));
    EXPECT_EQ(gpu::count_devices_left_behind(), before);
    const auto mined = card_->run_batch(seeded_header(93), 256, 0, 4096, 1);
    EXPECT_TRUE(mined.ok()) << mined.error().message;
}

TEST_F(GpuMinerHang, ALongDispatchAfterShortOnesIsNotCutShort) {
    // The bound follows the work: after small dispatches, one that tests 256 times as many
    // nonces, and takes 256 times as long, far longer than the minimum, still completes. The
    // card is made that slow (each dispatch ends no sooner than its nonces at one rate), so that
    // the long one outlasts the minimum on a machine of any speed; the real work only adds to
    // each. The per-nonce figures are generous so that a machine busy with other work cannot
    // push the small dispatches past their bounds.
    using std::chrono::milliseconds;
    constexpr auto MINIMUM = milliseconds(20);
    constexpr auto SMALL = milliseconds(1);  // 16,384 nonces: 16 MH/s, a slow card's rate
    ASSERT_NO_FATAL_FAILURE(
        open_card({BOUNDS.self_check, MINIMUM, std::chrono::microseconds(50), /*multiple=*/200}));
    const MiningHeader header = seeded_header(92);
    for (int i = 0; i < 4; ++i) {
        faults_.slow_next_run(SMALL);
        ASSERT_TRUE(card_->run_batch(header, 256, 0, 16384, 1).ok());
    }
    faults_.slow_next_run(SMALL * 256);  // 256 ms, where the minimum alone would cut at 20
    const auto started = Clock::now();
    const auto long_one = card_->run_batch(header, 256, 0, 65536, 64);
    const auto took = Clock::now() - started;
    ASSERT_TRUE(long_one.ok()) << long_one.error().message;
    EXPECT_FALSE(long_one.value().found);
    EXPECT_GE(took, SMALL * 256);  // the card was as slow as it was made
}

// The other side of the same bound: a slow dispatch on a card with no record, whose first
// per-nonce figure gives it only the minimum, is given up at the minimum, not held until its end.
TEST_F(GpuMinerHang, ASlowDispatchIsGivenUpAtItsBound) {
    using std::chrono::milliseconds;
    constexpr auto MINIMUM = milliseconds(100);
    ASSERT_NO_FATAL_FAILURE(
        open_card({BOUNDS.self_check, MINIMUM, std::chrono::nanoseconds(1), /*multiple=*/200}));
    faults_.slow_next_run(milliseconds(400));
    const auto started = Clock::now();
    const auto cut = card_->run_batch(seeded_header(93), 256, 0, 16384, 1);
    const auto took = Clock::now() - started;
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().kind, ErrorKind::timed_out);
    EXPECT_EQ(cut.error().message, "the card did not complete its work within 0.1 s");
    EXPECT_GE(took, MINIMUM);
    expect_unusable("did not complete its work within 0.1 s");
    // Left behind or not, as its real work had ended at the deadline or not (the machine's
    // speed decides); the device goes either way.
    card_->release();
    card_.reset();
    gpu::destroy_devices_left_behind();
}

}  // namespace
}  // namespace vl
