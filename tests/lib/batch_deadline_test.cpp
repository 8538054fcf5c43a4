// The bound on one dispatch: generous for the work it was given, never below the minimum.
#include "lib/batch_deadline.h"

#include <gtest/gtest.h>

namespace vl {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;

constexpr std::uint64_t LARGEST_DISPATCH = 0xFFFF'FFFFull;

TEST(BatchDeadline, FirstDispatchAllowsEvenTheLargestOnASlowSoftwareDevice) {
    const BatchDeadline deadline;
    // 2^32 - 1 nonces at 2 MH/s take 36 minutes.
    EXPECT_GE(deadline.for_dispatch(LARGEST_DISPATCH), seconds(2147));
    // The default batch (4,194,304 nonces) gets the minimum: it takes 2 s even at 2 MH/s.
    EXPECT_EQ(deadline.for_dispatch(4'194'304), seconds(10));
    EXPECT_EQ(deadline.for_dispatch(0), seconds(10));
    EXPECT_EQ(deadline.self_check(), seconds(10));
}

TEST(BatchDeadline, FollowsTheSlowestOfTheRecentDispatchesPerNonce) {
    BatchDeadline deadline({seconds(5), milliseconds(100), nanoseconds(500), 20});
    deadline.record(1'000'000, milliseconds(10));  // 10 ns per nonce
    // 20 x 10 ns x 10^8 nonces = 20 s, whatever the size of the dispatches recorded.
    EXPECT_EQ(deadline.for_dispatch(100'000'000), seconds(20));
    EXPECT_EQ(deadline.for_dispatch(LARGEST_DISPATCH), nanoseconds(200 * LARGEST_DISPATCH));
    // Small dispatches still get the minimum.
    EXPECT_EQ(deadline.for_dispatch(1000), milliseconds(100));

    // A slower dispatch raises the bound at once.
    deadline.record(1'000'000, milliseconds(30));
    EXPECT_EQ(deadline.for_dispatch(100'000'000), seconds(60));
    // It is forgotten only once eight newer dispatches have been recorded.
    for (int i = 0; i < 7; ++i) deadline.record(1'000'000, milliseconds(10));
    EXPECT_EQ(deadline.for_dispatch(100'000'000), seconds(60));
    deadline.record(1'000'000, milliseconds(10));
    EXPECT_EQ(deadline.for_dispatch(100'000'000), seconds(20));
}

TEST(BatchDeadline, EmptyDispatchesTeachNothing) {
    BatchDeadline deadline({seconds(5), milliseconds(100), nanoseconds(500), 20});
    deadline.record(0, seconds(3));
    EXPECT_EQ(deadline.for_dispatch(1'000'000'000), seconds(500));  // still the first-dispatch rate
}

TEST(BatchDeadline, StaysFiniteForAnyCard) {
    BatchDeadline deadline;
    deadline.record(1, std::chrono::hours(1));  // a card that is absurdly slow per nonce
    const nanoseconds bound = deadline.for_dispatch(LARGEST_DISPATCH);
    EXPECT_GT(bound, std::chrono::hours(1));
    EXPECT_LE(bound, std::chrono::hours(24));
}

}  // namespace
}  // namespace vl
