#include "mining/mining_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <ctime>
#include <optional>
#include <thread>

#include "lib/batch_deadline.h"
#include "mining/fake_card.h"
#include "mining/mining_shared.h"
#include "mining/recovery.h"
#include "support/stdout_capture.h"
#include "support/test_clock.h"

namespace vl {
namespace {

using test::FakeCard;

struct Submitted {
    std::uint64_t card;
    std::uint64_t nonce;
    std::string job_id;
    std::uint64_t connection;
};

PoolJob job(std::string id, std::uint8_t target_fill, std::uint32_t zero_bits = 0) {
    PoolJob j;
    j.job_id = std::move(id);
    j.share_target.fill(target_fill);  // 0xFF: every hash meets it; 0x00: practically none
    for (std::size_t i = 0; i < j.header_prefix.size(); ++i) {
        j.header_prefix[i] = static_cast<std::uint8_t>(i * 3 + 1);
    }
    j.zero_bits = zero_bits;
    return j;
}

class MiningLoopTest : public ::testing::Test {
  protected:
    MiningLoopTest() : shared({"card0 (Vulkan)", "card1 (Vulkan)"}, clock) {}

    // Runs the loop until its card is lost (the script ran out) or, once the job slot is
    // empty and the loop can only idle, stops it.
    void run(FakeCard& card, std::uint64_t card_index, std::uint32_t threads = 1000,
             std::uint32_t iters = 4) {
        std::atomic<bool> keep_running{true};
        std::atomic<bool> returned{false};
        std::thread loop([&] {
            MiningLoop mining(card, shared.job, shared.status, {card_index, threads, iters},
                              [this](std::uint64_t c, std::uint64_t n, const std::string& id,
                                     std::uint64_t connection) {
                                  submitted.push_back({c, n, id, connection});
                              });
            while (keep_running && mining.step()) {
            }
            returned = true;
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!returned && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!shared.job.copy_job()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(4 * JOB_POLL_MILLISECONDS));
                break;
            }
        }
        keep_running = false;
        loop.join();
    }

    test::TestClock clock;  // the real one unless a test says otherwise
    test::MiningShared shared;
    std::vector<Submitted> submitted;
};

TEST_F(MiningLoopTest, WalksItsWindowAndStartsNewJobsAtBasePlusOffset) {
    shared.job.base_nonce = 500;
    shared.job.replace_job(job("a", 0xFF, 7));
    FakeCard card;
    card.then_nothing(2);
    CardState during_batch = CardState::ready;
    card.then({BatchOutcome{}, [&] {
                   during_batch = shared.status.card(1).state.load();
                   shared.job.base_nonce = 9000;
                   shared.job.replace_job(job("b", 0xFF));
               }});
    card.then_nothing();
    run(card, 1);

    constexpr std::uint64_t window = std::uint64_t{1} << 40;
    ASSERT_EQ(card.calls.size(), 5u);  // four scripted batches, then the card is lost
    EXPECT_EQ(card.calls[0].base_nonce, 500 + window);
    EXPECT_EQ(card.calls[1].base_nonce, 500 + window + 4000);
    EXPECT_EQ(card.calls[2].base_nonce, 500 + window + 8000);
    EXPECT_EQ(card.calls[3].base_nonce, 9000 + window);  // new id: new base, same window
    EXPECT_EQ(card.calls[0].zero_bits, 7u);
    EXPECT_EQ(card.calls[0].threads, 1000u);
    EXPECT_EQ(card.calls[0].iters, 4u);
    // The card gets the header with nonce 0; it substitutes its own nonces.
    EXPECT_EQ(card.calls[0].header.bytes, assemble_header(job("a", 0xFF).header_prefix, 0).bytes);
    EXPECT_EQ(shared.status.card(1)[CardCounter::nonces].load(),
              4u * 4000u);  // the lost batch is not counted
    EXPECT_EQ(shared.status.card(0)[CardCounter::nonces].load(), 0u);
    // The status shows the lost card with the geometry it ran; the other never started.
    EXPECT_EQ(during_batch, CardState::mining);
    EXPECT_EQ(shared.status.card(1).state.load(), CardState::lost);
    EXPECT_EQ(shared.status.card(1)[CardCounter::threads].load(), 1000u);
    EXPECT_EQ(shared.status.card(1)[CardCounter::iters].load(), 4u);
    EXPECT_EQ(shared.status.card(0).state.load(), CardState::ready);
}

TEST_F(MiningLoopTest, ReportedNoncesAreRecheckedAgainstTheCurrentJob) {
    struct Case {
        const char* what;
        std::function<void()> during_batch;
        bool submits;
    };
    const Case cases[] = {
        {"job unchanged, hash meets the target", [] {}, true},
        {"target tightened during the batch", [&] { shared.job.retarget_job(Hash256{}, 256); },
         false},
        {"new job id during the batch", [&] { shared.job.replace_job(job("other", 0xFF)); }, false},
        {"slot emptied during the batch", [&] { shared.job.clear_job(); }, false},
        {"same id replaced during the batch", [&] { shared.job.replace_job(job("a", 0xFF)); },
         true},
        {"same id from a new connection during the batch",
         [&] {
             PoolJob next = job("a", 0xFF);
             next.connection = 7;
             shared.job.replace_job(next);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shared.job.replace_job(job("a", 0xFF));
        submitted.clear();
        const std::uint64_t filtered_before = shared.status.cpu_filtered.load();
        const std::uint64_t counted_before = shared.status.card(0)[CardCounter::nonces].load();
        FakeCard card;
        card.then_found(2500, c.during_batch);
        card.then_nothing();
        run(card, 0);

        if (c.submits) {
            ASSERT_EQ(submitted.size(), 1u);
            EXPECT_EQ(submitted[0].card, 0u);
            EXPECT_EQ(submitted[0].nonce, 2500u);
            EXPECT_EQ(submitted[0].job_id, "a");
            // The share goes out on the connection of the job it was checked against.
            EXPECT_EQ(submitted[0].connection, shared.job.copy_job()->connection);
            EXPECT_EQ(shared.status.cpu_filtered.load(), filtered_before);
        } else {
            EXPECT_TRUE(submitted.empty());
            EXPECT_EQ(shared.status.cpu_filtered.load(), filtered_before + 1);
        }
        // After a find, filtered or not, the next batch starts right after the nonce, unless
        // the job changed (then it starts the new job at base + offset) or vanished (then the
        // card idles).
        const std::optional<PoolJob> now = shared.job.copy_job();
        // Every completed batch is counted, the finding one up to its find.
        EXPECT_EQ(shared.status.card(0)[CardCounter::nonces].load() - counted_before,
                  now ? 2501u + 4000u : 2501u);
        if (!now) {
            EXPECT_EQ(card.calls.size(), 1u);
        } else {
            ASSERT_GE(card.calls.size(), 2u);
            EXPECT_EQ(card.calls[1].base_nonce, now->job_id == "other" ? 0u : 2501u);
        }
    }
}

TEST(NoncesCovered, CountsUpToTheFindWithinTheBatch) {
    struct Case {
        BatchOutcome outcome;
        std::uint64_t start, per_dispatch, want;
    };
    const std::uint64_t top = ~std::uint64_t{0};
    const Case cases[] = {
        {{false, 0}, 1000, 4000, 4000},
        {{true, 1000}, 1000, 4000, 1},
        {{true, 1099}, 1000, 4000, 100},
        {{true, 4999}, 1000, 4000, 4000},
        {{true, 5000}, 1000, 4000, 4000},  // outside the batch: never more than the batch
        {{true, 999}, 1000, 4000, 4000},
        {{true, 1}, top - 1, 10, 4},  // the batch wrapped past 2^64
        {{false, 0}, 5, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nonces_covered(c.outcome, c.start, c.per_dispatch), c.want)
            << c.outcome.found << " " << c.outcome.nonce << " from " << c.start;
    }
}

TEST_F(MiningLoopTest, NonceArithmeticWraps) {
    shared.job.base_nonce = ~std::uint64_t{0};
    shared.job.replace_job(job("w", 0xFF));
    FakeCard card;
    card.then_nothing();
    card.then_found(~std::uint64_t{0});
    card.then_nothing();
    run(card, 0, 10, 1);
    ASSERT_EQ(card.calls.size(), 4u);
    EXPECT_EQ(card.calls[0].base_nonce, ~std::uint64_t{0});
    EXPECT_EQ(card.calls[1].base_nonce, 9u);  // 2^64 - 1 + 10
    EXPECT_EQ(card.calls[2].base_nonce, 0u);  // after a find at 2^64 - 1
}

TEST_F(MiningLoopTest, EmptyJobIdIsNeverNewAndZeroThreadsStayInPlace) {
    shared.job.base_nonce = 777;
    shared.job.replace_job(job("", 0x00));
    FakeCard card;
    card.then_nothing(3);
    run(card, 1, 0, 5);
    ASSERT_EQ(card.calls.size(), 4u);
    for (const auto& call : card.calls) EXPECT_EQ(call.base_nonce, 0u);  // never base + offset
    EXPECT_EQ(shared.status.card(1)[CardCounter::nonces].load(), 0u);
}

TEST_F(MiningLoopTest, SetTargetKeepsThePositionAndFeedsTheNextBatch) {
    shared.job.replace_job(job("t", 0xFF, 3));
    FakeCard card;
    card.then({BatchOutcome{}, [&] {
                   Hash256 target{};
                   target[2] = 0xFF;
                   shared.job.retarget_job(target, 16);
               }});
    card.then_nothing();
    run(card, 0, 100, 1);
    ASSERT_EQ(card.calls.size(), 3u);
    EXPECT_EQ(card.calls[1].base_nonce, 100u);
    EXPECT_EQ(card.calls[1].zero_bits, 16u);
}

TEST_F(MiningLoopTest, IdlesWithoutTouchingTheCardWhileNoJobIsPresent) {
    FakeCard card;
    std::atomic<bool> keep_running{true};
    std::thread miner([&] {
        MiningLoop mining(card, shared.job, shared.status, {0, 1000, 1},
                          [](auto, auto, const auto&, auto) {});
        while (keep_running && mining.step()) {
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * JOB_POLL_MILLISECONDS));
    keep_running = false;
    miner.join();
    EXPECT_TRUE(card.calls.empty());
    EXPECT_EQ(shared.status.card(0)[CardCounter::nonces].load(), 0u);
}

// CPU time a thread has used.
std::chrono::nanoseconds cpu_time(std::thread& thread) {
    clockid_t clock;
    timespec used{};
    if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 ||
        clock_gettime(clock, &used) != 0) {
        ADD_FAILURE() << "no CPU clock for the thread";
    }
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

TEST_F(MiningLoopTest, APausedCardFinishesItsBatchThenWaitsWithoutSpinningAndKeepsItsWindow) {
    using namespace std::chrono_literals;
    shared.job.replace_job(job("a", 0x00));
    health::PauseGate gate;
    std::atomic<bool> batch_two_done{false};
    FakeCard card;
    card.then_nothing();
    card.then({BatchOutcome{}, [&] {
                   gate.pause();  // while the second batch runs
                   batch_two_done = true;
               }});
    card.then_nothing(2);  // after the resume; then the script ends and the loop returns

    MiningThreadArgs args{0, 1000, 4};
    args.pause = &gate;
    std::thread loop([&] {
        run_mining_loop(card, shared.job, shared.status, args,
                        [](auto, auto, const auto&, auto) {});
    });
    while (!batch_two_done) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(50ms);  // the loop reaches the gate

    const auto cpu_before = cpu_time(loop);
    std::this_thread::sleep_for(500ms);
    const auto cpu_paused = cpu_time(loop) - cpu_before;
    EXPECT_EQ(card.calls.size(), 2u);  // the running batch completed, no more
    EXPECT_EQ(shared.status.card(0)[CardCounter::nonces].load(),
              2u * 4000u);  // and nothing is counted while paused
    EXPECT_LT(cpu_paused, 50ms) << "the paused thread used CPU: it spins";
    EXPECT_EQ(shared.status.card(0).state.load(), CardState::paused);  // and the status says so

    gate.resume();
    loop.join();
    ASSERT_EQ(card.calls.size(), 5u);
    EXPECT_EQ(card.calls[2].base_nonce, card.calls[1].base_nonce + 4000);  // same window, on
    EXPECT_EQ(shared.status.card(0)[CardCounter::nonces].load(), 4u * 4000u);
}

TEST(RecoveryWait, TenThirtySixtyTwoMinutesThenFiveForEver) {
    using std::chrono::seconds;
    const seconds expected[] = {seconds(10),  seconds(30),  seconds(60), seconds(120),
                                seconds(300), seconds(300), seconds(300)};
    for (std::size_t attempt = 0; attempt < std::size(expected); ++attempt) {
        EXPECT_EQ(RECOVERY_SCHEDULE.before(attempt), expected[attempt]) << attempt;
        EXPECT_EQ(RecoverySchedule::every(seconds(2)).before(attempt), seconds(2)) << attempt;
    }
    EXPECT_EQ(RECOVERY_SCHEDULE.before(1'000'000), seconds(300));
}

// A failed card waits, is opened again and mines on where it was in its window; a re-opening
// that fails waits longer before the next; devices left behind end it at the bound.
struct RecoveryCase {
    const char* what = "";
    std::function<void(FakeCard&)> script = {};
    std::vector<std::chrono::seconds> waits = {};  // before each attempt to open it again
    std::uint64_t recoveries = 0;
    CardState final_state = CardState::lost;
    bool lost_for_good = true;
};

TEST_F(MiningLoopTest, AFailedCardWaitsReopensAndMinesOnUntilTooManyDevicesAreLeftBehind) {
    using std::chrono::seconds;
    const RecoveryCase cases[] = {
        {.what = "one loss, one good re-opening",
         .script =
             [](FakeCard& card) {
                 card.then_nothing();
                 card.then_lost();
                 card.then_reopen();
                 card.then_nothing();
             },
         .waits = {seconds(10)},
         .recoveries = 1,
         .final_state = CardState::lost,
         .lost_for_good = true},
        {.what = "re-openings fail: each wait longer, then every five minutes",
         .script =
             [](FakeCard& card) {
                 card.then_lost();
                 for (int i = 0; i < 6; ++i) card.then_reopen_failing("no such adapter");
                 card.then_reopen();
             },
         .waits = {seconds(10), seconds(30), seconds(60), seconds(120), seconds(300), seconds(300),
                   seconds(300)},
         .recoveries = 1,
         .final_state = CardState::lost,
         .lost_for_good = true},
        {.what = "re-openings whose devices never finish: lost at the bound",
         .script =
             [](FakeCard& card) {
                 card.then_lost();
                 card.then_reopen_failing("hung self-check", true);
                 card.then_reopen_failing("gone");
                 card.then_reopen_failing("hung self-check", true);
                 card.then_reopen_failing("hung self-check", true);
                 card.then_reopen();  // never reached
             },
         .waits = {seconds(10), seconds(30), seconds(60), seconds(120)},
         .recoveries = 0,
         .final_state = CardState::lost,
         .lost_for_good = true},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestClock waits_noted;
        test::MiningShared fresh({"card0 (Vulkan)"}, waits_noted);
        fresh.job.replace_job(job("r", 0x00));
        FakeCard card;
        c.script(card);
        std::vector<std::chrono::milliseconds> waits;
        std::vector<CardState> states_while_waiting;
        bool lost_for_good = false;
        MiningThreadArgs args{0, 1000, 4};
        waits_noted.on_sleep = [&](std::chrono::milliseconds wait) {
            waits.push_back(wait);
            states_while_waiting.push_back(fresh.status.card(0).state.load());
        };
        args.on_lost = [&] { lost_for_good = true; };
        run_mining_loop(card, fresh.job, fresh.status, args, [](auto, auto, const auto&, auto) {});

        EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>(c.waits.begin(), c.waits.end()));
        for (CardState state : states_while_waiting) EXPECT_EQ(state, CardState::recovering);
        EXPECT_EQ(fresh.status.card(0)[CardCounter::recoveries].load(), c.recoveries);
        EXPECT_EQ(fresh.status.card(0)[CardCounter::failures].load(), c.recoveries + 1);
        EXPECT_EQ(fresh.status.card(0).state.load(), c.final_state);
        EXPECT_EQ(lost_for_good, c.lost_for_good);
        EXPECT_EQ(fresh.status.card(0).busy_until_ns.load(), 0);
    }
}

// The first line of a recovery says what became of the card: its device lost, its work not
// done by the deadline (hung), or another failure; so does the line of a card lost for good at
// once.
TEST_F(MiningLoopTest, ARecoverysLinesSayWhetherTheDeviceWasLostHungOrFailed) {
    struct Case {
        Error failure;
        const char* first_line;
    };
    const Case cases[] = {
        {Error{ErrorKind::gone, "vkWaitForFences: VK_ERROR_DEVICE_LOST"},
         "[gpu0] device lost: vkWaitForFences: VK_ERROR_DEVICE_LOST (opening it again in 10 s)"},
        {Error{ErrorKind::timed_out, "the card did not complete its work within 10.0 s"},
         "[gpu0] device hung: the card did not complete its work within 10.0 s (opening it again "
         "in 10 s)"},
        {Error{"parameter or result size does not match the kernel's blocks"},
         "[gpu0] device failed: parameter or result size does not match the kernel's blocks "
         "(opening it again in 10 s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_line);
        test::TestClock no_waits;
        no_waits.on_sleep = [](std::chrono::milliseconds) {};
        test::MiningShared fresh({"card0 (Vulkan)"}, no_waits);
        fresh.job.replace_job(job("r", 0x00));
        FakeCard card;
        card.then_failed(c.failure);
        card.then_reopen();
        card.then_failed(Error{ErrorKind::timed_out, "hung again"});  // then gone for good
        test::StdoutCapture capture;
        run_mining_loop(card, fresh.job, fresh.status, {0, 1000, 4},
                        [](auto, auto, const auto&, auto) {});
        const std::vector<std::string> lines = test::event_messages(capture.finish());

        ASSERT_EQ(lines.size(), 4u);  // after the thread's start line
        EXPECT_EQ(lines[1], c.first_line);
        EXPECT_EQ(lines[2],
                  "[gpu0] opened again (BLAKE3 self-check OK), mining on; recovery 1 "
                  "after 1 failure(s)");
        EXPECT_EQ(lines[3],
                  "[gpu0] device hung: hung again (card stopped: 3 of its devices never "
                  "finished their work)");
    }
}

// While it waits, the status says why the card is recovering (in the words of its console line),
// since when, what the last attempt said and when the next begins; the record stays with a lost
// card, without a next attempt.
TEST_F(MiningLoopTest, ARecoveringCardsStatusHasItsReasonLastErrorAndNextAttempt) {
    test::TestClock waits_seen;
    test::MiningShared fresh({"card0 (Vulkan)"}, waits_seen);
    fresh.job.replace_job(job("r", 0x00));
    FakeCard card;
    card.then_lost("device lost in the batch");
    card.then_reopen_failing("no such adapter");
    card.then_reopen_failing("hung self-check", true);
    card.then_reopen_failing("hung self-check", true);
    card.then_reopen_failing("hung self-check", true);
    struct Seen {
        std::optional<CardRecovery> recovery;
        double wait_seconds;
        double now;
    };
    std::vector<Seen> seen;
    MiningThreadArgs args{0, 1000, 4};
    waits_seen.on_sleep = [&](std::chrono::milliseconds wait) {
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        seen.push_back({fresh.status.snapshot().cards[0].recovery,
                        std::chrono::duration<double>(wait).count(), now});
    };
    run_mining_loop(card, fresh.job, fresh.status, args, [](auto, auto, const auto&, auto) {});

    ASSERT_EQ(seen.size(), 4u);
    const char* const last_errors[] = {"", "no such adapter", "hung self-check", "hung self-check"};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(seen[i].recovery);
        EXPECT_EQ(seen[i].recovery->reason, "device lost: device lost in the batch");
        // Down since the failure, a moment before the first wait, whatever came after it.
        EXPECT_EQ(seen[i].recovery->failed_unix_seconds, seen[0].recovery->failed_unix_seconds);
        EXPECT_LE(seen[i].recovery->failed_unix_seconds, seen[0].now);
        EXPECT_GT(seen[i].recovery->failed_unix_seconds, seen[0].now - 5.0);
        EXPECT_EQ(seen[i].recovery->last_error, last_errors[i]);
        EXPECT_EQ(seen[i].recovery->failed_attempts, i);
        // Set just before the wait began, a moment before the sleep saw it.
        const double due = seen[i].now + seen[i].wait_seconds;
        EXPECT_LE(seen[i].recovery->next_attempt_unix_seconds, due + 0.001);
        EXPECT_GT(seen[i].recovery->next_attempt_unix_seconds, due - 5.0);
    }
    const StatusSnapshot after = fresh.status.snapshot();
    EXPECT_EQ(after.cards[0].state, CardState::lost);
    ASSERT_TRUE(after.cards[0].recovery);
    EXPECT_EQ(after.cards[0].recovery->last_error, "hung self-check");
    EXPECT_EQ(after.cards[0].recovery->failed_attempts, 4u);
    EXPECT_EQ(after.cards[0].recovery->next_attempt_unix_seconds, 0.0);
    EXPECT_EQ(after.cards[0].recovery->failed_unix_seconds, seen[0].recovery->failed_unix_seconds);
}

// After a recovery the card goes on in its window where the failed batch would have run: the
// failed batch is not counted and its nonces are tried again.
TEST_F(MiningLoopTest, ARecoveredCardRetriesTheFailedBatchInItsWindow) {
    shared.job.base_nonce = 100;
    shared.job.replace_job(job("a", 0x00));
    FakeCard card;
    card.then_nothing();
    card.then_lost();
    card.then_reopen();
    card.then_nothing();
    MiningThreadArgs args{1, 1000, 4};
    clock.on_sleep = [](std::chrono::milliseconds) {};
    run_mining_loop(card, shared.job, shared.status, args, [](auto, auto, const auto&, auto) {});
    const std::uint64_t window = (std::uint64_t{1} << 40) + 100;
    ASSERT_EQ(card.calls.size(), 4u);
    EXPECT_EQ(card.calls[0].base_nonce, window);
    EXPECT_EQ(card.calls[1].base_nonce, window + 4000);  // lost
    EXPECT_EQ(card.calls[2].base_nonce, window + 4000);  // the same nonces, on the new device
    EXPECT_EQ(card.calls[3].base_nonce, window + 8000);
    EXPECT_EQ(shared.status.card(1)[CardCounter::nonces].load(), 2u * 4000u);
    EXPECT_EQ(shared.status.card(1)[CardCounter::batches].load(), 2u);  // the failed one not
    EXPECT_EQ(card.reopens, 1);
}

// While a batch runs, the status says by when it must be back; a stuck thread is past it.
TEST_F(MiningLoopTest, ABatchInFlightCarriesItsBoundAndNothingElseDoes) {
    shared.job.replace_job(job("a", 0x00));
    FakeCard card;
    std::int64_t during = 0;
    card.then({BatchOutcome{}, [&] { during = shared.status.card(0).busy_until_ns.load(); }});
    const auto now_ns = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    const std::int64_t before = now_ns();
    run(card, 0);
    // FakeCard's bound is 10 s, and the thread may take DRIVER_CALL_GRACE more.
    const std::int64_t bound =
        std::chrono::nanoseconds(std::chrono::seconds(10) + DRIVER_CALL_GRACE).count();
    EXPECT_GE(during, before + bound);
    EXPECT_LE(during, now_ns() + bound);
    EXPECT_EQ(shared.status.card(0).busy_until_ns.load(), 0);
}

}  // namespace
}  // namespace vl
