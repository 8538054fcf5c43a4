// A card reads the time from the clock of its options, the one the status of its thread reads:
// the bounds it notes and the deadlines of its runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "lib/batch_deadline.h"
#include "lib/gpu_miner.h"
#include "support/kernel_headers.h"
#include "support/test_card.h"
#include "support/test_clock.h"

namespace vl {
namespace {

// The bound a dispatch notes is its clock's time plus the dispatch's deadline and the grace, and
// the run ends as it would on the real clock (its deadline read on the same clock).
TEST(CardClock, ADispatchNotesItsBoundOnTheCardsOwnClock) {
    constexpr std::chrono::hours AHEAD{1000};  // of the real steady clock
    std::atomic<std::int64_t> note{0};
    std::vector<std::int64_t> seen;  // the note at each reading of the clock (the batch's thread)
    test::TestClock clock;
    clock.now = [&] {
        seen.push_back(note.load());
        return real_clock().steady() + AHEAD;
    };
    CardOptions options;
    options.clock = &clock;
    auto opened = test::open_test_card(options);
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    GpuMiner& card = opened.value();
    card.note_dispatch_bounds_in(&note);
    // Nothing is found at 256 zero bits: one whole dispatch, on a software card too.
    const std::chrono::nanoseconds bound = card.batch_bound(256, 256, 1) + DRIVER_CALL_GRACE;
    const std::chrono::nanoseconds before = real_clock().steady() + AHEAD;
    const auto batch = card.run_batch(test::seeded_header(80), 256, 1, 256, 1);
    const std::chrono::nanoseconds after = real_clock().steady() + AHEAD;

    ASSERT_TRUE(batch.ok()) << batch.error().message;
    EXPECT_FALSE(batch.value().found);
    EXPECT_EQ(note.load(), 0);  // once the dispatch is back
    ASSERT_FALSE(seen.empty());
    const std::int64_t noted = *std::max_element(seen.begin(), seen.end());
    EXPECT_GE(noted, (before + bound).count());
    EXPECT_LE(noted, (after + bound).count());
}

}  // namespace
}  // namespace vl
