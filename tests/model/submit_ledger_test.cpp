#include "model/submit_ledger.h"

#include <gtest/gtest.h>

namespace vl {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

// Past the bound the oldest shares give up their entries, but still count as waiting, since
// the oldest's time, until verdicts for them come or their connection ends: a pool that hangs
// for minutes is shown as long as it hangs.
TEST(SubmitLedger, SharesPastTheBoundGiveUpTheirEntriesButStillWait) {
    SubmitLedger ledger;
    const std::uint64_t extra = 10;
    for (std::uint64_t id = 10; id < 10 + SubmitLedger::CAPACITY + extra; ++id) {
        ledger.remember(id, id % 2, 1, seconds(id));
        ledger.sent(id);
    }
    EXPECT_EQ(ledger.lost(), 0u);
    EXPECT_EQ(ledger.unanswered().count, SubmitLedger::CAPACITY + extra);
    EXPECT_EQ(ledger.unanswered().oldest_since, nanoseconds(seconds(10)));
    // Verdicts for them: the totals count them, their cards are no longer known.
    for (std::uint64_t id = 10; id < 10 + extra - 1; ++id) EXPECT_FALSE(ledger.take(id)) << id;
    EXPECT_EQ(ledger.unanswered().count, SubmitLedger::CAPACITY + 1);
    EXPECT_EQ(ledger.take(10 + extra), std::optional<std::uint64_t>(extra % 2));
    EXPECT_FALSE(ledger.take(10 + extra));  // taken once
    EXPECT_FALSE(ledger.take(5'000'000));   // not ours: changes nothing
    EXPECT_EQ(ledger.unanswered().count, SubmitLedger::CAPACITY);
    EXPECT_EQ(ledger.unanswered().oldest_since, nanoseconds(seconds(10)));  // one of them waits
    EXPECT_FALSE(ledger.take(10 + extra - 1));                              // the last of them
    EXPECT_EQ(ledger.unanswered().oldest_since, nanoseconds(seconds(10 + extra + 1)));
    const std::uint64_t last = 10 + SubmitLedger::CAPACITY + extra - 1;
    EXPECT_EQ(ledger.take(last), std::optional<std::uint64_t>(last % 2));
    // The connection ends: those without a verdict, remembered or not, are lost.
    ledger.remember(last + 1, 0, 1, seconds(last + 1));
    for (std::uint64_t id = last + 2; id < last + 12; ++id) {
        ledger.remember(id, 0, 1, seconds(id));
        ledger.sent(id);
    }
    const std::uint64_t waiting = ledger.unanswered().count;
    ledger.end_connection(1);
    EXPECT_EQ(ledger.lost(), waiting - 1);  // the one still being sent is its submitter's
}

// A share still being sent is never the one forgotten: it is its submitter's to settle.
TEST(SubmitLedger, AShareBeingSentIsNotForgottenPastTheBound) {
    SubmitLedger ledger;
    ledger.remember(10, 0, 1, seconds(1));  // its send blocks
    for (std::uint64_t id = 11; id < 11 + SubmitLedger::CAPACITY; ++id) {
        ledger.remember(id, 1, 1, seconds(2));
        ledger.sent(id);
    }
    EXPECT_EQ(ledger.unanswered().count, SubmitLedger::CAPACITY + 1);
    EXPECT_EQ(ledger.unanswered().oldest_unsent_since, nanoseconds(seconds(1)));
    EXPECT_EQ(ledger.take(10), std::optional<std::uint64_t>(0));
}

// Waiting, in: the oldest share and the oldest one not yet sent, until a verdict, a failed send
// or the end of its connection settles each.
TEST(SubmitLedger, SaysWhatWaitsAndSinceWhen) {
    SubmitLedger ledger;
    EXPECT_EQ(ledger.unanswered().count, 0u);
    EXPECT_FALSE(ledger.unanswered().oldest_since);
    ledger.remember(10, 0, 1, seconds(5));
    ledger.remember(11, 1, 1, seconds(7));
    ledger.sent(11);
    UnansweredShares waiting = ledger.unanswered();
    EXPECT_EQ(waiting.count, 2u);
    EXPECT_EQ(waiting.oldest_since, nanoseconds(seconds(5)));
    EXPECT_EQ(waiting.oldest_unsent_since, nanoseconds(seconds(5)));
    ledger.sent(10);
    EXPECT_FALSE(ledger.unanswered().oldest_unsent_since);
    EXPECT_EQ(ledger.take(10), std::optional<std::uint64_t>(0));
    waiting = ledger.unanswered();
    EXPECT_EQ(waiting.count, 1u);
    EXPECT_EQ(waiting.oldest_since, nanoseconds(seconds(7)));
    ledger.remember(12, 0, 1, seconds(8));
    ledger.withdraw(12);  // dropped: never reached the pool, not lost
    EXPECT_EQ(ledger.unanswered().count, 1u);
    EXPECT_EQ(ledger.lost(), 0u);
}

// The end of a connection loses the shares that went out on it, whenever their send returns;
// a share whose send then fails is a drop, and the next connection's shares wait on.
TEST(SubmitLedger, AnEndedConnectionLosesTheSharesThatWentOutOnIt) {
    SubmitLedger ledger;
    ledger.remember(10, 0, 1, seconds(1));
    ledger.sent(10);
    ledger.remember(11, 0, 1, seconds(2));  // still in its send when the connection ends
    ledger.remember(12, 1, 1, seconds(3));  // so is this one, whose send then fails
    ledger.end_connection(1);
    EXPECT_EQ(ledger.lost(), 1u);
    EXPECT_EQ(ledger.unanswered().count, 2u);
    ledger.sent(11);  // it went out on the dead connection: no verdict will come
    ledger.withdraw(12);
    EXPECT_EQ(ledger.lost(), 2u);
    EXPECT_EQ(ledger.unanswered().count, 0u);
    ledger.remember(13, 0, 2, seconds(4));
    ledger.sent(13);
    ledger.end_connection(1);  // said again: nothing of connection 2 changes
    EXPECT_EQ(ledger.lost(), 2u);
    EXPECT_EQ(ledger.take(13), std::optional<std::uint64_t>(0));
}

}  // namespace
}  // namespace vl
