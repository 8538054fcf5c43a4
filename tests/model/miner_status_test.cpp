#include "model/miner_status.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/test_clock.h"

namespace vl {
namespace {

TEST(MinerStatus, StartsWithOneCounterPerCard) {
    const MinerStatus status("w.rig", "d.devfee", {"card a (Vulkan)", "card b (Vulkan)"});
    EXPECT_EQ(status.card_count(), 2u);
    EXPECT_EQ(status.card(0)[CardCounter::nonces].load(), 0u);
    EXPECT_EQ(status.card(1)[CardCounter::nonces].load(), 0u);
}

// What a reader sees of the pool and the job, as the session notes it.
TEST(MinerStatus, FollowsTheJobAndThePoolConnection) {
    MinerStatus status("w", "d", {"a (Vulkan)", "b (Vulkan)"}, {"0000:03:00.0"});
    StatusSnapshot s = status.snapshot();
    EXPECT_FALSE(s.job.present);
    EXPECT_FALSE(s.pool.connected);
    EXPECT_EQ(s.pool.connections, 0u);
    ASSERT_EQ(s.cards.size(), 2u);
    EXPECT_EQ(s.cards[0].pci_address, "0000:03:00.0");
    EXPECT_EQ(s.cards[1].pci_address, "");
    EXPECT_EQ(s.cards[1].label, "b (Vulkan)");
    EXPECT_EQ(s.cards[1].state, CardState::ready);

    status.note_pool_address("pool.test", 3333);
    status.note_connected(1);
    status.note_job("j1", 77, 12);
    s = status.snapshot();
    EXPECT_TRUE(s.pool.connected);
    EXPECT_EQ(s.pool.host, "pool.test");
    EXPECT_EQ(s.pool.port, 3333);
    EXPECT_EQ(s.pool.connections, 1u);
    EXPECT_GT(s.pool.since_unix_seconds, 1'600'000'000);
    ASSERT_TRUE(s.job.present);
    EXPECT_EQ(s.job.id, "j1");
    EXPECT_EQ(s.job.height, std::optional<std::uint64_t>(77));
    EXPECT_EQ(s.job.zero_bits, 12u);
    EXPECT_GE(s.job_age_seconds, 0.0);

    status.note_zero_bits(256);
    EXPECT_EQ(status.snapshot().job.zero_bits, 256u);
    status.note_job("j1", std::nullopt, 12);  // no height this time
    EXPECT_FALSE(status.snapshot().job.height);

    status.note_read_end("end of stream");
    status.note_session_ended("connection closed / read error");
    s = status.snapshot();
    EXPECT_FALSE(s.pool.connected);
    EXPECT_EQ(s.pool.last_error, "connection closed / read error");
    EXPECT_EQ(s.pool.last_error_detail, "end of stream");
    EXPECT_EQ(s.pool.phase, PoolPhase::disconnected);
    EXPECT_EQ(s.phase_seconds, 0.0);
    EXPECT_TRUE(s.job.present);  // the cards mine the last job on while disconnected
    status.note_no_job();
    s = status.snapshot();
    EXPECT_FALSE(s.job.present);
    EXPECT_EQ(s.job_age_seconds, 0.0);
}

// Each connection's phases and its authorization; a reason's detail belongs to its session only.
TEST(MinerStatus, FollowsTheSessionsPhasesAndItsAuthorization) {
    MinerStatus status("w", "d", {"a (Vulkan)"});
    status.note_connected(1);
    PoolStatus pool = status.pool();
    EXPECT_EQ(pool.phase, PoolPhase::subscribing);
    EXPECT_EQ(pool.authorization, Authorization::pending);
    EXPECT_GE(status.snapshot().phase_seconds, 0.0);
    status.note_subscribed();
    EXPECT_EQ(status.pool().phase, PoolPhase::authorizing);
    status.note_authorization(false, "unknown worker");
    pool = status.pool();
    EXPECT_EQ(pool.phase, PoolPhase::receiving);
    EXPECT_EQ(pool.authorization, Authorization::refused);
    EXPECT_EQ(pool.refusal, "unknown worker");
    status.note_read_end("receive time-out after 300 s");
    status.note_session_ended("connection closed / read error");
    EXPECT_EQ(status.pool().last_error_detail, "receive time-out after 300 s");

    // The next connection starts over; a connect failure has no detail of its own.
    status.note_connected(2);
    pool = status.pool();
    EXPECT_EQ(pool.authorization, Authorization::pending);
    EXPECT_EQ(pool.refusal, "");
    status.note_subscribed();
    status.note_authorization(true, "ignored");
    pool = status.pool();
    EXPECT_EQ(pool.authorization, Authorization::authorized);
    EXPECT_EQ(pool.refusal, "");
    status.note_session_ended("connect: Connection refused");
    EXPECT_EQ(status.pool().last_error_detail, "");
}

// Each report's point has a card's efficiency (its report rate over its power) where the card
// has a power reading, and none where it has not.
TEST(MinerStatus, HistoryPointsHaveTheEfficiencyOfCardsWithPower) {
    MinerStatus status("w", "d", {"a (Vulkan)", "b (Vulkan)"});
    CardReadings with_power;
    with_power.edge_celsius = 60.0;
    with_power.power_watts = 200.0;
    CardReadings without_power;
    without_power.edge_celsius = 55.0;
    status.publish_readings({with_power, without_power});
    status.card(0).state.store(CardState::mining);
    status.card(1).state.store(CardState::mining);
    RateSnapshot rates;
    rates.cards = {{4e6, 4e6, 4e6}, {1e6, 1e6, 1e6}};
    rates.interval_seconds = 10.0;
    status.publish_rates(rates);
    const ReportHistory history = status.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.card(0, 0).hashes_per_joule, std::optional<double>(2e4));
    EXPECT_EQ(history.card(0, 0).temperature_celsius, std::optional<double>(60.0));
    EXPECT_FALSE(history.card(0, 1).hashes_per_joule);
    EXPECT_EQ(history.card(0, 1).temperature_celsius, std::optional<double>(55.0));
    EXPECT_EQ(status.snapshot().rate_interval_seconds, 10.0);
    // Not mining: no efficiency, though the card draws power.
    status.card(0).state.store(CardState::recovering);
    status.publish_rates(rates);
    EXPECT_FALSE(status.history().card(1, 0).hashes_per_joule);
}

// Every time the status shows is read from its clock: the uptime from the instant it was given,
// a job's age, how long the pool's session is in its phase, the history's points.
TEST(MinerStatus, EveryTimeItShowsIsReadFromItsClock) {
    using std::chrono::seconds;
    test::TestClock clock;
    std::chrono::nanoseconds steady = std::chrono::hours(100);
    std::chrono::system_clock::duration unix = seconds(1'700'000'000);
    clock.now = [&steady] { return steady; };
    clock.unix_now = [&unix] { return unix; };
    MinerStatus status("w", "d", {"a (Vulkan)"}, {}, {}, clock, steady - seconds(5));
    EXPECT_EQ(status.snapshot().uptime_seconds, 5.0);
    status.note_connected(1);
    status.note_job("j", std::nullopt, 20);
    steady += seconds(30);
    unix += seconds(30);
    status.publish_rates(
        RateSnapshot{.cards = std::vector<RateWindows>(1), .total = {}, .interval_seconds = 10.0});

    const StatusSnapshot s = status.snapshot();
    EXPECT_EQ(s.uptime_seconds, 35.0);
    EXPECT_EQ(s.job_age_seconds, 30.0);
    EXPECT_EQ(s.phase_seconds, 30.0);
    EXPECT_EQ(s.pool.since_unix_seconds, 1'700'000'000);
    const ReportHistory history = status.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.point(0).uptime_seconds, 35.0);
    EXPECT_EQ(history.point(0).unix_seconds, 1'700'000'030.0);
    // Without an instant of its own, the uptime counts from when the status was made.
    EXPECT_EQ(MinerStatus("w", "d", {"a"}, {}, {}, clock).snapshot().uptime_seconds, 0.0);
}

// A recovering card's record is in the snapshot only while it recovers or is lost.
TEST(MinerStatus, ARecoveryRecordOnlyWhileRecoveringOrLost) {
    test::TestClock clock;
    clock.unix_now = [] { return std::chrono::seconds(1'700'000'000); };
    MinerStatus status("w", "d", {"a (Vulkan)"}, {}, {}, clock);
    status.note_card_failed(0, "device lost: gone");
    clock.unix_now = [] { return std::chrono::seconds(1'700'000'040); };
    status.note_next_attempt(0, std::chrono::seconds(30));
    EXPECT_FALSE(status.snapshot().cards[0].recovery);  // still mining, as its state says
    status.card(0).state.store(CardState::recovering);
    std::optional<CardRecovery> r = status.snapshot().cards[0].recovery;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reason, "device lost: gone");
    EXPECT_EQ(r->failed_unix_seconds, 1'700'000'000.0);  // down since the failure
    EXPECT_EQ(r->next_attempt_unix_seconds, 1'700'000'070.0);
    status.note_attempt_started(0);
    status.note_attempt_failed(0, "no such adapter");
    r = status.snapshot().cards[0].recovery;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->next_attempt_unix_seconds, 0.0);
    EXPECT_EQ(r->last_error, "no such adapter");
    EXPECT_EQ(r->failed_attempts, 1u);
    EXPECT_EQ(r->failed_unix_seconds, 1'700'000'000.0);
    status.card(0).state.store(CardState::mining);
    EXPECT_FALSE(status.snapshot().cards[0].recovery);
}

// Shares without a verdict and a card whose submit waits to be sent, as the snapshot (and so
// every surface) shows them: the count, the oldest's age, the lost ones, and the card blocked
// once its send has waited a second, never before and never after.
TEST(MinerStatus, SharesWithoutAVerdictAndACardBlockedInItsSend) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    test::TestClock clock;
    std::chrono::nanoseconds steady = std::chrono::hours(100);
    clock.now = [&steady] { return steady; };
    MinerStatus status("w", "d", {"a (Vulkan)", "b (Vulkan)"}, {}, {}, clock);
    status.card(0).state.store(CardState::mining);
    status.card(1).state.store(CardState::mining);
    status.submits.remember(10, 0, 1, steady);
    status.submits.sent(10);
    steady += seconds(20);
    status.submits.remember(11, 1, 1, steady);  // card 1's send blocks
    status.card(1).sending_since_ns.store(steady.count());
    steady += milliseconds(999);
    StatusSnapshot s = status.snapshot();
    EXPECT_EQ(s.unanswered, 2u);
    EXPECT_EQ(s.unanswered_sent, 1u);  // 11 is not out yet
    EXPECT_DOUBLE_EQ(s.oldest_unanswered_seconds, 20.999);
    EXPECT_EQ(s.cards[1].state, CardState::mining);
    EXPECT_DOUBLE_EQ(s.cards[1].send_wait_seconds, 0.999);
    steady += milliseconds(1);
    s = status.snapshot();
    EXPECT_EQ(s.cards[0].state, CardState::mining);
    EXPECT_EQ(s.cards[1].state, CardState::blocked);
    EXPECT_EQ(s.cards[0].send_wait_seconds, 0.0);
    status.publish_rates(
        RateSnapshot{.cards = std::vector<RateWindows>(2), .total = {}, .interval_seconds = 10.0});
    EXPECT_EQ(status.history().card(0, 1).state, CardState::blocked);  // the chart's too

    status.submits.end_connection(1);  // the session ended: 10 is lost, 11's send fails
    status.card(1).sending_since_ns.store(0);
    status.submits.withdraw(11);
    s = status.snapshot();
    EXPECT_EQ(s.unanswered, 0u);
    EXPECT_EQ(s.oldest_unanswered_seconds, 0.0);
    EXPECT_EQ(s.lost_unanswered, 1u);
    EXPECT_EQ(s.cards[1].state, CardState::mining);
}

}  // namespace
}  // namespace vl
