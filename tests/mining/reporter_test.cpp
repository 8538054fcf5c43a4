#include "mining/reporter.h"

#include <gtest/gtest.h>

namespace vl {
namespace {

TEST(RateReport, PerCardAndTotalRatesWithCountersSinceStartUp) {
    MinerStatus shared("w", "d", {"a", "b"});
    RateReport report(2);
    EXPECT_EQ(report.next(shared, 10.0),
              "[gpu0] 0 MH/s  [gpu1] 0 MH/s  | total 0 MH/s | submitted=0 accepted=0 "
              "rejected=0 low_diff_rejects=0 cpu_filtered=0");

    shared.card(0)[CardCounter::nonces] =
        25ull * 4'194'304;                             // 104,857,600 nonces in 10 s: 10.49 MH/s
    shared.card(1)[CardCounter::nonces] = 15'000'000;  // exactly 1.5 MH/s: a tie, goes to 2
    shared.submitted = 5;
    shared.accepted = 4;
    shared.rejected = 1;
    shared.low_diff_rejects = 1;
    shared.cpu_filtered = 3;
    EXPECT_EQ(report.next(shared, 10.0),
              "[gpu0] 10 MH/s  [gpu1] 2 MH/s  | total 12 MH/s | submitted=5 accepted=4 "
              "rejected=1 low_diff_rejects=1 cpu_filtered=3");

    // Rates are per interval; counters stay totals.
    shared.card(1)[CardCounter::nonces] += 25'000'000;  // 2.5 MH/s: a tie, goes to 2
    EXPECT_EQ(report.next(shared, 10.0),
              "[gpu0] 0 MH/s  [gpu1] 2 MH/s  | total 2 MH/s | submitted=5 accepted=4 "
              "rejected=1 low_diff_rejects=1 cpu_filtered=3");
}

TEST(RateReport, GuardsTinyIntervalsAndFallingCounters) {
    MinerStatus shared("w", "d", {"a"});
    RateReport report(1);
    shared.card(0)[CardCounter::nonces] = 1000;
    // 1000 nonces over the 1 ms floor: 1 MH/s, not a division by zero.
    EXPECT_EQ(report.next(shared, 0.0).substr(0, 14), "[gpu0] 1 MH/s ");
    shared.card(0)[CardCounter::nonces] =
        10;  // lower than before: a delta of 0, never a wrapped one
    EXPECT_EQ(report.next(shared, 1.0).substr(0, 14), "[gpu0] 0 MH/s ");
}

// The minute and quarter-hour rates: over as much of the window as the run has lasted, then
// over the window itself, sample to sample.
TEST(RateReport, LongerWindowsFromTheReportHistory) {
    RateReport report(1);
    // 1 MH/s for the first minute, then 4 MH/s.
    std::uint64_t count = 0;
    RateSnapshot rates;
    for (int i = 1; i <= 6; ++i) {
        count += 10'000'000;
        rates = report.advance({count}, 10.0);
    }
    EXPECT_DOUBLE_EQ(rates.cards[0].last_10s, 1e6);
    EXPECT_DOUBLE_EQ(rates.cards[0].last_60s, 1e6);
    EXPECT_DOUBLE_EQ(rates.cards[0].last_15min, 1e6);  // the whole run so far
    for (int i = 1; i <= 3; ++i) {
        count += 40'000'000;
        rates = report.advance({count}, 10.0);
    }
    EXPECT_DOUBLE_EQ(rates.cards[0].last_10s, 4e6);
    EXPECT_DOUBLE_EQ(rates.cards[0].last_60s, (3 * 1e7 + 3 * 4e7) / 60.0);
    EXPECT_DOUBLE_EQ(rates.cards[0].last_15min, (6 * 1e7 + 3 * 4e7) / 90.0);
    EXPECT_DOUBLE_EQ(rates.total.last_60s, rates.cards[0].last_60s);
    // Well past a quarter hour at 4 MH/s the old minute is out of every window.
    for (int i = 1; i <= 95; ++i) {
        count += 40'000'000;
        rates = report.advance({count}, 10.0);
    }
    EXPECT_DOUBLE_EQ(rates.cards[0].last_60s, 4e6);
    EXPECT_DOUBLE_EQ(rates.cards[0].last_15min, 4e6);
}

// The console line is a rendering of the published rates; what it shows is what a reader of
// the status sees.
TEST(RateReport, PublishesWhatTheLineShows) {
    MinerStatus shared("w", "d", {"a", "b"});
    RateReport report(2);
    shared.card(0)[CardCounter::nonces] = 30'000'000;
    shared.card(1)[CardCounter::nonces] = 5'000'000;
    shared.accepted = 2;
    const std::string line = report.next(shared, 10.0);
    const RateSnapshot rates = shared.rates();
    ASSERT_EQ(rates.cards.size(), 2u);
    EXPECT_DOUBLE_EQ(rates.cards[0].last_10s, 3e6);
    EXPECT_DOUBLE_EQ(rates.cards[1].last_10s, 5e5);
    EXPECT_DOUBLE_EQ(rates.total.last_10s, 3.5e6);
    EXPECT_DOUBLE_EQ(rates.interval_seconds, 10.0);
    EXPECT_EQ(line, format_report_line(rates, 0, 2, 0, 0, 0));
    EXPECT_EQ(line,
              "[gpu0] 3 MH/s  [gpu1] 0 MH/s  | total 4 MH/s | submitted=0 accepted=2 "
              "rejected=0 low_diff_rejects=0 cpu_filtered=0");
    const StatusSnapshot s = shared.snapshot();
    EXPECT_DOUBLE_EQ(s.cards[0].rates.last_10s, 3e6);
    EXPECT_DOUBLE_EQ(s.total_rates.last_10s, 3.5e6);
}

}  // namespace
}  // namespace vl
