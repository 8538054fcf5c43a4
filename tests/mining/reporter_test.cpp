#include "mining/reporter.h"

#include <gtest/gtest.h>

namespace vl {
namespace {

TEST(RateReport, PerCardAndTotalRatesWithCountersSinceStartUp) {
    MinerShared shared("w", "d", {"a", "b"});
    RateReport report(2);
    EXPECT_EQ(report.next(shared, 10.0),
              "[gpu0] 0 MH/s  [gpu1] 0 MH/s  | total 0 MH/s | submitted=0 accepted=0 "
              "rejected=0 low_diff_rejects=0 cpu_filtered=0");

    shared.hash_counts[0] = 25ull * 4'194'304;  // 104,857,600 nonces in 10 s: 10.49 MH/s
    shared.hash_counts[1] = 15'000'000;         // exactly 1.5 MH/s: a tie, goes to 2
    shared.submitted = 5;
    shared.accepted = 4;
    shared.rejected = 1;
    shared.low_diff_rejects = 1;
    shared.cpu_filtered = 3;
    EXPECT_EQ(report.next(shared, 10.0),
              "[gpu0] 10 MH/s  [gpu1] 2 MH/s  | total 12 MH/s | submitted=5 accepted=4 "
              "rejected=1 low_diff_rejects=1 cpu_filtered=3");

    // Rates are per interval; counters stay totals.
    shared.hash_counts[1] += 25'000'000;  // 2.5 MH/s: a tie, goes to 2
    EXPECT_EQ(report.next(shared, 10.0),
              "[gpu0] 0 MH/s  [gpu1] 2 MH/s  | total 2 MH/s | submitted=5 accepted=4 "
              "rejected=1 low_diff_rejects=1 cpu_filtered=3");
}

TEST(RateReport, GuardsTinyIntervalsAndFallingCounters) {
    MinerShared shared("w", "d", {"a"});
    RateReport report(1);
    shared.hash_counts[0] = 1000;
    // 1000 nonces over the 1 ms floor: 1 MH/s, not a division by zero.
    EXPECT_EQ(report.next(shared, 0.0).substr(0, 14), "[gpu0] 1 MH/s ");
    shared.hash_counts[0] = 10;  // lower than before: a delta of 0, never a wrapped one
    EXPECT_EQ(report.next(shared, 1.0).substr(0, 14), "[gpu0] 0 MH/s ");
}

}  // namespace
}  // namespace vl
