#include "pool/pool_timeout.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "pool/pool_test_support.h"
#include "pool/session.h"
#include "pool/submit.h"
#include "support/expected_agent.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

// Which reason ends the session, and the order they are looked at: a line that cannot go out,
// then a request without its answer (a share's or the session's own), then plain silence.
TEST(PoolTimeoutReason, EachWaitAndWhichComesFirst) {
    struct Case {
        const char* name = "";
        nanoseconds last_line = 101s;  // now is 160 s, the limit 60 s
        std::optional<nanoseconds> request_since = std::nullopt;
        UnansweredShares shares = {};
        std::optional<std::string> reason = std::nullopt;
    };
    const Case cases[] = {
        {.name = "a line 59 s ago, nothing waits"},
        {.name = "silent for 60 s",
         .last_line = 100s,
         .reason = "nothing received for 60 s (--pool-timeout 60)"},
        {.name = "the authorize request unanswered",
         .last_line = 150s,
         .request_since = 100s,
         .reason = "the authorize request unanswered for 60 s (--pool-timeout 60)"},
        {.name = "shares a little late", .shares = {3, 101s, std::nullopt}},
        {.name = "shares without a verdict while jobs come",
         .last_line = 159s,
         .shares = {3, 100s, std::nullopt},
         .reason = "3 shares without a verdict for 60 s (--pool-timeout 60)"},
        {.name = "one share",
         .last_line = 159s,
         .shares = {1, 90s, std::nullopt},
         .reason = "1 share without a verdict for 60 s (--pool-timeout 60)"},
        {.name = "a line that cannot go out comes first",
         .last_line = 0s,
         .request_since = 0s,
         .shares = {2, 90s, 95s},
         .reason = "a submit line waiting 60 s to be sent (--pool-timeout 60)"},
        {.name = "a line waiting, not yet long",
         .shares = {2, 90s, 101s},
         .reason = "2 shares without a verdict for 60 s (--pool-timeout 60)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PoolTimeoutLook look{160s, c.last_line, "authorize", c.request_since, c.shares};
        EXPECT_EQ(pool_timeout_reason(look, 60s), c.reason);
    }
}

// The next look comes at the first deadline, never later than a second from now.
TEST(PoolTimeoutReason, TheNextLookIsAtTheFirstDeadline) {
    PoolTimeoutLook look{160s, 150s, "", std::nullopt, {}};
    EXPECT_EQ(until_next_deadline(look, 60s, 1s), nanoseconds(1s));
    look.last_line = 100s + 300ms;
    EXPECT_EQ(until_next_deadline(look, 60s, 1s), nanoseconds(300ms));
    look.shares = {1, 100s + 200ms, std::nullopt};
    EXPECT_EQ(until_next_deadline(look, 60s, 1s), nanoseconds(200ms));
    look.request_since = 99s;  // already past: look at once
    EXPECT_EQ(until_next_deadline(look, 60s, 1s), nanoseconds(0));
}

const std::string AGENT(test::EXPECTED_AGENT);

// A session with a pool timeout of one second on a socket pair, played up to its receive
// phase by the pool's side; `then` is what the pool does afterwards.
struct TimedSession : ::testing::Test {
    test::SharedObjects shared{{"card"}, "w.rig", "d.devfee"};
    test::SocketPair pair = test::make_socket_pair();
    std::future<std::string> session;

    void start(bool answer) {
        session = std::async(std::launch::async, [this, fd = std::move(pair.miner)]() mutable {
            return run_connected_session(shared.session, std::move(fd), AGENT, 1s);
        });
        read_line();  // subscribe
        if (!answer) return;
        send(R"({"id":1,"result":{"session_id":"s","extranonce_hint":"0x00"}})"
             "\n");
        read_line();  // authorize
        send(R"({"id":2,"result":true})"
             "\n");
    }
    void read_line() {
        char byte = 0;
        while (byte != '\n' && ::recv(pair.pool.get(), &byte, 1, 0) == 1) {
        }
    }
    void send(const std::string& text) {
        ::send(pair.pool.get(), text.data(), text.size(), MSG_NOSIGNAL);
    }
    // The session's reason, once it ended by itself (within a generous bound).
    std::string reason() {
        if (session.wait_for(30s) != std::future_status::ready) pair.pool.reset();
        return session.get();
    }
};

// Answered, then silent: the session ends a second after the last line.
TEST_F(TimedSession, APoolThatSaysNothingMoreIsLeft) {
    test::StdoutCapture capture;
    const auto started = std::chrono::steady_clock::now();
    start(true);
    EXPECT_EQ(reason(), "nothing received for 1 s (--pool-timeout 1)");
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1s);
    shared.status.note_session_ended("x");
    EXPECT_EQ(shared.status.pool().last_error_detail, "");  // the reason says it all
}

TEST_F(TimedSession, AnUnansweredSubscribeIsLeft) {
    test::StdoutCapture capture;
    start(false);
    EXPECT_EQ(reason(), "the subscribe request unanswered for 1 s (--pool-timeout 1)");
}

// Jobs keep coming, every 100 ms, but no verdict: the lines do not hold the session, the shares
// without a verdict end it. With the share's line unable to go out (the pool stopped reading),
// that ends it first, and the blocked submission is freed: a drop.
TEST_F(TimedSession, JobsKeepComingButNoVerdictOrALineThatCannotGoOut) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked in its send" : "sent");
        test::StdoutCapture capture;
        pair = test::make_socket_pair();
        const int miner = pair.miner.get();  // the session's writer, which the pool never reads
        shared.status.submits.end_connection(shared.link.newest_connection());
        start(true);
        std::atomic<bool> more{true};
        std::thread jobs([this, &more] {
            for (int i = 0; more && i < 600; ++i) {
                send(R"({"method":"notify","params":{"job_id":"j","header_prefix":")" +
                     std::string(168, '1') + R"(","share_target":")" + std::string(64, 'f') +
                     "\"}}\n");
                std::this_thread::sleep_for(100ms);
            }
        });
        const std::string filler(4096, 'x');  // fills the buffers towards the pool
        while (blocked &&
               ::send(miner, filler.data(), filler.size(), MSG_DONTWAIT | MSG_NOSIGNAL) > 0) {
        }
        std::thread submitter([this] { submit_share(shared.link, shared.status, 0, 1, "j"); });
        EXPECT_EQ(reason(), blocked ? "a submit line waiting 1 s to be sent (--pool-timeout 1)"
                                    : "1 share without a verdict for 1 s (--pool-timeout 1)");
        submitter.join();  // the session's end shut the connection: a blocked send fails
        more = false;
        jobs.join();
        EXPECT_EQ(shared.status.dropped.load(), blocked ? 1u : 0u);
    }
}

}  // namespace
}  // namespace vl
