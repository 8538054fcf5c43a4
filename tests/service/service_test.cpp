#include <gtest/gtest.h>

#include "service/service_status.h"
#include "service/watchdog.h"

namespace vl {
namespace {

TEST(WatchdogInterval, FromTheVariablesForThisProcessOnly) {
    using std::chrono::microseconds;
    struct Case {
        const char* usec;
        const char* pid;
        std::optional<microseconds> expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, std::nullopt},
        {"30000000", nullptr, microseconds(30'000'000)},
        {"30000000", "4242", microseconds(30'000'000)},  // this process is 4242
        {"30000000", "4243", std::nullopt},              // another process's watchdog
        {"30000000", "x", std::nullopt},
        {"0", nullptr, std::nullopt},
        {"", nullptr, std::nullopt},
        {"-5", nullptr, std::nullopt},
        {"12s", nullptr, std::nullopt},
        {"99999999999999999999999", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(watchdog_interval(c.usec, c.pid, 4242), c.expected)
            << (c.usec ? c.usec : "(unset)") << " / " << (c.pid ? c.pid : "(unset)");
    }
}

StatusSnapshot with_cards(std::vector<CardState> states) {
    StatusSnapshot s;
    for (CardState state : states) {
        CardSnapshot card;
        card.state = state;
        s.cards.push_back(card);
    }
    return s;
}

TEST(ServiceStatusText, CardsRateSharesAndPool) {
    struct Case {
        StatusSnapshot status;
        std::string expected;
    };
    StatusSnapshot mining = with_cards({CardState::mining, CardState::mining});
    mining.total_rates.last_10s = 56'530'000;
    mining.accepted = 12'345;
    mining.rejected = 2;
    mining.pool.connected = true;
    mining.pool.phase = PoolPhase::receiving;
    mining.pool.authorization = Authorization::authorized;
    mining.job.present = true;
    StatusSnapshot refused = with_cards({CardState::ready});
    refused.pool.connected = true;
    refused.pool.phase = PoolPhase::receiving;
    refused.pool.authorization = Authorization::refused;
    refused.pool.refusal = "unknown worker";
    // A refusal holding a line feed (which would start another assignment of the datagram),
    // DEL, C1's CSI and NEL and a right-to-left override.
    StatusSnapshot hostile = refused;
    hostile.pool.refusal = "x\nMAINPID=1 \x7f\xc2\x9b\xc2\x85\xe2\x80\xae";
    StatusSnapshot silent = with_cards({CardState::ready});
    silent.pool.connected = true;
    silent.pool.phase = PoolPhase::subscribing;
    silent.phase_seconds = 42.6;
    StatusSnapshot timed_out = with_cards({CardState::ready});
    timed_out.pool.last_error = "EOF during subscribe";
    timed_out.pool.last_error_detail = "receive time-out after 300 s";
    StatusSnapshot stalled = with_cards({CardState::blocked});  // a pool that stopped reading
    stalled.pool = mining.pool;
    stalled.job.present = true;
    stalled.unanswered = 14;
    stalled.oldest_unanswered_seconds = 95.2;
    StatusSnapshot mixed = with_cards({CardState::mining, CardState::recovering, CardState::lost,
                                       CardState::paused, CardState::ready});
    mixed.total_rates.last_10s = 21'260'000;
    const Case cases[] = {
        {mining,
         "2 of 2 cards mining, 56.5 MH/s, 12,345 shares accepted, 2 rejected, "
         "pool connected"},
        {mixed,
         "1 of 5 cards mining, 1 ready, 1 paused, 1 recovering, 1 lost, 21.3 MH/s, "
         "0 shares accepted, 0 rejected, pool not connected"},
        {with_cards({CardState::ready}),
         "0 of 1 cards mining, 1 ready, 0.0 MH/s, 0 shares accepted, 0 rejected, "
         "pool not connected"},
        {refused,
         "0 of 1 cards mining, 1 ready, 0.0 MH/s, 0 shares accepted, 0 rejected, "
         "worker refused by the pool: unknown worker"},
        {hostile,
         "0 of 1 cards mining, 1 ready, 0.0 MH/s, 0 shares accepted, 0 rejected, "
         "worker refused by the pool: x MAINPID=1 \\x7f\\u009b\\u0085\\u202e"},
        {silent,
         "0 of 1 cards mining, 1 ready, 0.0 MH/s, 0 shares accepted, 0 rejected, "
         "pool connected, no answer for 42 s"},
        {stalled,
         "0 of 1 cards mining, 1 blocked, 0.0 MH/s, 0 shares accepted, 0 rejected, "
         "pool not answering: 14 shares without a verdict for 95 s"},
        {timed_out,
         "0 of 1 cards mining, 1 ready, 0.0 MH/s, 0 shares accepted, 0 rejected, "
         "pool not connected (EOF during subscribe: receive time-out after 300 s)"},
    };
    for (const Case& c : cases) EXPECT_EQ(service_status_text(c.status), c.expected);
}

TEST(StuckCards, OnlyThosePastTheBoundOfACallIntoTheDriver) {
    MinerStatus status("w", "d", {"a", "b", "c"});
    const std::chrono::nanoseconds now = std::chrono::hours(1000);  // of the status's clock
    const auto ns = [](std::chrono::nanoseconds t) { return t.count(); };
    status.card(0).busy_until_ns = ns(now + std::chrono::seconds(5));  // in a batch, in time
    status.card(1).busy_until_ns = ns(now - std::chrono::seconds(1));  // past its bound
    status.card(2).busy_until_ns = 0;                                  // between calls
    EXPECT_EQ(stuck_cards(status, now), std::vector<std::size_t>{1});
    EXPECT_EQ(stuck_cards(status, now + std::chrono::seconds(6)), (std::vector<std::size_t>{0, 1}));
    status.card(1).busy_until_ns = 0;
    EXPECT_TRUE(stuck_cards(status, now).empty());
}

}  // namespace
}  // namespace vl
