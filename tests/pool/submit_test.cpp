#include "pool/submit.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "pool/fields.h"
#include "pool/handle_line.h"
#include "pool/pool_test_support.h"
#include "pool/session.h"

namespace vl {
namespace {

TEST(NonceHex, LittleEndianBytes) {
    const struct {
        std::uint64_t nonce;
        const char* text;
    } cases[] = {
        {0, "0000000000000000"},
        {1, "0100000000000000"},
        {(std::uint64_t{1} << 40) + 5, "0500000000010000"},
        {0x0123456789ABCDEFu, "efcdab8967452301"},
        {~std::uint64_t{0}, "ffffffffffffffff"},
    };
    for (const auto& c : cases) EXPECT_EQ(nonce_hex(c.nonce), c.text);
}

TEST(SubmitRequest, TemplateFilledVerbatim) {
    EXPECT_EQ(
        submit_request(10, "w.rig", "j1", 1),
        R"({"id":10,"method":"submit","params":{"worker":"w.rig","job_id":"j1","nonce":"0100000000000000"}})");
    EXPECT_EQ(
        submit_request(18446744073709551615u, "a\"b", "", 0),
        R"({"id":18446744073709551615,"method":"submit","params":{"worker":"a"b","job_id":"","nonce":"0000000000000000"}})");
}

// The job id as the pool sent it between its quotes goes back so, escapes and all; only what
// would break the line's JSON is escaped, so that every submit line parses, and the pool reads
// back its own id wherever the id was taken whole.
TEST(SubmitRequest, TheJobIdKeepsItsEscapesAndTheLineStaysJson) {
    struct Case {
        std::string id;         // as string_field took it from the pool's line
        std::string sent;       // between the quotes of the submit's "job_id"
        std::string read_back;  // what a JSON parser makes of it
    };
    const Case cases[] = {
        {"j1", "j1", "j1"},
        {"caf\xc3\xa9 \x7f", "caf\xc3\xa9 \x7f", "caf\xc3\xa9 \x7f"},
        // Valid escapes stay: the pool decodes its own id from them.
        {R"(a\nb\t\\c\/d\u00e9\ud83d\ude00)", R"(a\nb\t\\c\/d\u00e9\ud83d\ude00)",
         "a\nb\t\\c/d\xc3\xa9\xf0\x9f\x98\x80"},
        // "q\"x" ends at its escaped quote: the backslash left at the end would escape the
        // submit's closing quote. The pool gets q\ and can say it knows no such job.
        {R"(q\)", R"(q\\)", "q\\"},
        {R"(\x\u12\u12g4\)", R"(\\x\\u12\\u12g4\\)", R"(\x\u12\u12g4\)"},
        {R"(a"b)", R"(a\"b)", R"(a"b)"},
        {"\x1b[2J\r\t", R"(\u001b[2J\u000d\u0009)", "\x1b[2J\r\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(json_string_text(c.id), c.sent);
        const std::string line = submit_request(12, "w.rig", c.id, 1);
        EXPECT_EQ(line, R"({"id":12,"method":"submit","params":{"worker":"w.rig","job_id":")" +
                            c.sent + R"(","nonce":"0100000000000000"}})");
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << line;
        EXPECT_EQ(parsed["params"]["job_id"], c.read_back);
        EXPECT_EQ(parsed["params"]["nonce"], "0100000000000000");
    }
}

TEST(SendLine, WritesTheTextAndOneLineFeed) {
    test::SharedObjects shared({"c"}, "w", "d");
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    test::Drain drain(std::move(pair.pool));
    EXPECT_TRUE(shared.link.send_line("one"));
    EXPECT_TRUE(shared.link.send_line(""));
    EXPECT_TRUE(shared.link.send_line(std::string(300'000, 'x')));  // larger than the socket buffer
    shared.link.clear_writer();
    EXPECT_EQ(drain.finish(), "one\n\n" + std::string(300'000, 'x') + "\n");
}

// A share belongs to the connection its job came on: once the next connection is stored (before
// its subscribe, and before the session empties the job slot), the share is dropped instead of
// reaching a pool that never issued the job.
TEST(SendLine, OnOneConnectionOnly) {
    test::SharedObjects shared({"c"}, "w", "d");
    test::SocketPair first = test::make_socket_pair();
    const std::uint64_t first_number = shared.link.store_writer(std::move(first.miner));
    test::Drain first_pool(std::move(first.pool));
    EXPECT_TRUE(shared.link.send_line_on(first_number, "old"));
    test::SocketPair second = test::make_socket_pair();
    const std::uint64_t second_number = shared.link.store_writer(std::move(second.miner));
    EXPECT_EQ(second_number, first_number + 1);
    test::Drain second_pool(std::move(second.pool));
    EXPECT_FALSE(shared.link.send_line_on(first_number, "stale"));
    EXPECT_TRUE(shared.link.send_line_on(second_number, "new"));
    EXPECT_TRUE(shared.link.send_line("any"));
    shared.link.clear_writer();
    EXPECT_FALSE(shared.link.send_line_on(second_number, "gone"));
    EXPECT_EQ(first_pool.finish(), "old\n");
    EXPECT_EQ(second_pool.finish(), "new\nany\n");
}

TEST(SendLine, FalseWithoutAConnectionOrOnAWriteError) {
    test::SharedObjects shared({"c"}, "w", "d");
    EXPECT_FALSE(shared.link.send_line("x"));
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    pair.pool.reset();
    EXPECT_FALSE(shared.link.send_line("x"));  // EPIPE, and no SIGPIPE killing the test
    EXPECT_TRUE(shared.link.has_writer());     // left for the connection loop to remove
}

struct SubmitFixture : ::testing::Test {
    test::SharedObjects shared{{"card 0", "card 1"}, "w.rig", "d.devfee"};
};

std::string expected_line(std::uint64_t id, const char* worker, const char* job,
                          std::uint64_t nonce) {
    return submit_request(id, worker, job, nonce) + "\n";
}

// Every hundredth verified share over all cards goes to the dev-fee worker, the others to the
// user's; ids count up from 10.
TEST_F(SubmitFixture, DevFeeRotationOverAllCards) {
    constexpr std::uint64_t SHARES = 250;
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    test::Drain drain(std::move(pair.pool));
    test::StdoutCapture capture;
    for (std::uint64_t n = 1; n <= SHARES; ++n)
        submit_share(shared.link, shared.status, n % 2, n, "j");
    const std::vector<std::string> messages = test::event_messages(capture.finish());
    shared.link.clear_writer();
    const std::vector<std::string> lines = test::split_lines(drain.finish());

    ASSERT_EQ(lines.size(), SHARES);
    ASSERT_EQ(messages.size(), SHARES);
    for (std::uint64_t n = 1; n <= SHARES; ++n) {
        const bool devfee = n == 100 || n == 200;
        const std::uint64_t id = 9 + n;
        EXPECT_EQ(lines[n - 1], expected_line(id, devfee ? "d.devfee" : "w.rig", "j", n)) << n;
        EXPECT_EQ(messages[n - 1],
                  "[gpu" + std::to_string(n % 2) + "] SUBMIT id=" + std::to_string(id) +
                      (devfee ? " [devfee]" : " ") + " nonce=" + nonce_hex(n) + " job=j")
            << n;
    }
    EXPECT_EQ(shared.link.verified_shares.load(), SHARES);
    EXPECT_EQ(shared.status.submitted.load(), SHARES);
    EXPECT_EQ(shared.link.next_submit_id.load(), 10 + SHARES);
    EXPECT_EQ(shared.status.card(0)[CardCounter::submitted].load(), SHARES / 2);
    EXPECT_EQ(shared.status.card(1)[CardCounter::submitted].load(), SHARES / 2);
    EXPECT_EQ(shared.status.dropped.load(), 0u);
}

// A dropped share uses up its id and its rotation slot.
TEST_F(SubmitFixture, DroppedShareKeepsItsIdAndSlot) {
    shared.link.verified_shares.store(98);
    test::StdoutCapture capture;
    submit_share(shared.link, shared.status, 1, 1, "j");  // share 99, id 10: dropped, no connection
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    test::Drain drain(std::move(pair.pool));
    submit_share(shared.link, shared.status, 0, 2, "");   // share 100, id 11
    submit_share(shared.link, shared.status, 0, 3, "k");  // share 101, id 12
    shared.link.clear_writer();
    submit_share(shared.link, shared.status, 1, 4, "k");  // share 102, id 13: dropped again
    const std::vector<std::string> messages = test::event_messages(capture.finish());

    EXPECT_EQ(drain.finish(),
              expected_line(11, "d.devfee", "", 2) + expected_line(12, "w.rig", "k", 3));
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "[gpu1] submit dropped (disconnected) nonce=0100000000000000",
                            "[gpu0] SUBMIT id=11 [devfee] nonce=0200000000000000 job=",
                            "[gpu0] SUBMIT id=12  nonce=0300000000000000 job=k",
                            "[gpu1] submit dropped (disconnected) nonce=0400000000000000"}));
    EXPECT_EQ(shared.status.submitted.load(), 2u);
    EXPECT_EQ(shared.link.verified_shares.load(), 102u);
    EXPECT_EQ(shared.link.next_submit_id.load(), 14u);
    EXPECT_EQ(shared.status.dropped.load(), 2u);
    EXPECT_EQ(shared.status.card(0)[CardCounter::submitted].load(), 2u);
    EXPECT_EQ(shared.status.card(1)[CardCounter::submitted].load(), 0u);
    // A dropped share leaves nothing for a verdict to be counted against.
    EXPECT_FALSE(shared.status.submits.take(10));
    EXPECT_FALSE(shared.status.submits.take(13));
    EXPECT_EQ(shared.status.submits.lost(), 0u);
}

// The pool's verdict names only the request id; it is counted for the card that sent it, once.
TEST_F(SubmitFixture, VerdictsAreCountedForTheCardThatSubmitted) {
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    test::Drain drain(std::move(pair.pool));
    test::StdoutCapture capture;
    submit_share(shared.link, shared.status, 1, 1, "j");  // id 10
    submit_share(shared.link, shared.status, 0, 2, "j");  // id 11
    submit_share(shared.link, shared.status, 1, 3, "j");  // id 12
    handle_line(shared.session, R"({"id":10,"result":true})");
    handle_line(shared.session, R"({"id":11,"result":null,"error":"low difficulty"})");
    handle_line(shared.session, R"({"id":10,"result":true})");  // a repeat: the total only
    handle_line(shared.session, R"({"id":99,"result":true})");  // not ours: the total only
    handle_line(shared.session, R"({"id":12,"error":"stale"})");
    capture.finish();
    shared.link.clear_writer();
    drain.finish();

    EXPECT_EQ(shared.status.accepted.load(), 3u);
    EXPECT_EQ(shared.status.rejected.load(), 2u);
    EXPECT_EQ(shared.status.card(0)[CardCounter::accepted].load(), 0u);
    EXPECT_EQ(shared.status.card(0)[CardCounter::rejected].load(), 1u);
    EXPECT_EQ(shared.status.card(1)[CardCounter::accepted].load(), 1u);
    EXPECT_EQ(shared.status.card(1)[CardCounter::rejected].load(), 1u);
}

// A share whose line cannot go out (the pool stopped reading) waits for its verdict like one
// that went out, and its card says how long it has waited; once the session shuts the
// connection down the send fails, and the share is a drop, not one without a verdict.
TEST_F(SubmitFixture, ASubmitBlockedInItsSendWaitsLikeOneSent) {
    test::SocketPair pair = test::make_socket_pair();
    const int miner = pair.miner.get();
    const std::string filler(4096, 'x');
    while (::send(miner, filler.data(), filler.size(), MSG_DONTWAIT | MSG_NOSIGNAL) > 0) {
    }
    shared.link.store_writer(std::move(pair.miner));
    test::StdoutCapture capture;
    std::thread submitter([this] { submit_share(shared.link, shared.status, 1, 7, "j", 1); });
    while (shared.status.card(1).sending_since_ns.load() == 0) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // well inside its send
    UnansweredShares waiting = shared.status.submits.unanswered();
    EXPECT_EQ(waiting.count, 1u);
    EXPECT_TRUE(waiting.oldest_unsent_since);
    EXPECT_EQ(waiting.oldest_since, waiting.oldest_unsent_since);
    EXPECT_GT(shared.status.snapshot().cards[1].send_wait_seconds, 0.0);

    ::shutdown(miner, SHUT_RDWR);  // what the session does when it ends
    submitter.join();
    EXPECT_EQ(
        test::event_messages(capture.finish()),
        std::vector<std::string>{"[gpu1] submit dropped (disconnected) nonce=0700000000000000"});
    EXPECT_EQ(shared.status.dropped.load(), 1u);
    EXPECT_EQ(shared.status.submits.unanswered().count, 0u);
    EXPECT_EQ(shared.status.submits.lost(), 0u);
    EXPECT_EQ(shared.status.card(1).sending_since_ns.load(), 0);
}

TEST_F(SubmitFixture, DroppedHundredthShareLosesTheDevFeeSlot) {
    shared.link.verified_shares.store(99);
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    pair.pool.reset();  // the pool is gone: the write fails
    test::StdoutCapture capture;
    submit_share(shared.link, shared.status, 0, 5, "j");  // share 100
    const auto messages = test::event_messages(capture.finish());
    EXPECT_EQ(messages, std::vector<std::string>{
                            "[gpu0] submit dropped (disconnected) nonce=0500000000000000"});
    EXPECT_EQ(shared.status.submitted.load(), 0u);

    test::SocketPair next = test::make_socket_pair();
    shared.link.store_writer(std::move(next.miner));
    test::Drain drain(std::move(next.pool));
    submit_share(shared.link, shared.status, 0, 6, "j");  // share 101 goes to the user
    shared.link.clear_writer();
    EXPECT_EQ(drain.finish(), expected_line(11, "w.rig", "j", 6));
}

// A pool's megabyte of job id goes back to it whole in every submission, while the console
// shows its first 200 bytes and its length.
TEST_F(SubmitFixture, ALongJobIdGoesToThePoolWholeAndToTheConsoleInPart) {
    const std::string job(1 << 20, 'J');
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    test::Drain drain(std::move(pair.pool));
    test::StdoutCapture capture;
    submit_share(shared.link, shared.status, 0, 1, job);
    submit_share(shared.link, shared.status, 0, 2, job);
    const std::string console = capture.finish();
    shared.link.clear_writer();
    EXPECT_EQ(drain.finish(), expected_line(10, "w.rig", job.c_str(), 1) +
                                  expected_line(11, "w.rig", job.c_str(), 2));
    const std::string shown = std::string(200, 'J') + "... (1048576 bytes)";
    EXPECT_EQ(
        test::event_messages(console),
        (std::vector<std::string>{"[gpu0] SUBMIT id=10  nonce=0100000000000000 job=" + shown,
                                  "[gpu0] SUBMIT id=11  nonce=0200000000000000 job=" + shown}));
    EXPECT_LT(console.size(), 1000u);
}

// Two cards submitting at the same moment: every line reaches the pool whole.
TEST_F(SubmitFixture, ConcurrentSubmissionsNeverInterleave) {
    constexpr std::uint64_t PER_THREAD = 1000;
    const std::string jobs[2] = {std::string(3000, 'A'), std::string(3000, 'B')};
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    test::Drain drain(std::move(pair.pool));
    {
        test::StdoutCapture capture;  // keeps the 2000 log lines off the console
        std::vector<std::thread> cards;
        for (std::uint64_t card = 0; card < 2; ++card) {
            cards.emplace_back([&, card] {
                for (std::uint64_t i = 0; i < PER_THREAD; ++i) {
                    submit_share(shared.link, shared.status, card, card + 1, jobs[card]);
                }
            });
        }
        for (std::thread& t : cards) t.join();
    }
    shared.link.clear_writer();
    const std::vector<std::string> lines = test::split_lines(drain.finish());
    ASSERT_EQ(lines.size(), 2 * PER_THREAD);
    std::set<std::uint64_t> ids;
    std::uint64_t devfee_lines = 0;
    for (const std::string& line : lines) {
        const auto id = number_field(line, "id");
        ASSERT_TRUE(id.has_value()) << line.substr(0, 80);
        ids.insert(*id);
        const auto worker = string_field(line, "worker");
        ASSERT_TRUE(worker.has_value());
        if (*worker == "d.devfee") ++devfee_lines;
        const std::uint64_t card = line.find("\"A") != std::string::npos ? 0 : 1;
        EXPECT_EQ(line, submit_request(*id, *worker, jobs[card], card + 1) + "\n");
    }
    EXPECT_EQ(ids.size(), 2 * PER_THREAD);
    EXPECT_EQ(*ids.begin(), 10u);
    EXPECT_EQ(*ids.rbegin(), 10 + 2 * PER_THREAD - 1);
    EXPECT_EQ(devfee_lines, 2 * PER_THREAD / DEVFEE_INTERVAL);
}

// Ids keep counting across a reconnection, with the sessions against a pool on loopback.
TEST(Submission, IdsContinueAcrossAReconnection) {
    test::SharedObjects shared({"card"}, "w.rig", "d.devfee");
    test::FakePool pool;
    const auto handshake = [&pool] {
        EXPECT_TRUE(pool.accept_connection());
        EXPECT_EQ(pool.read_line(), R"({"id":1,"method":"subscribe","params":{"agent":"a"}})"
                                    "\n");
        pool.send(R"({"id":1,"result":{"extranonce_hint":"0"}})"
                  "\n");
        EXPECT_EQ(
            pool.read_line(),
            R"({"id":2,"method":"authorize","params":{"worker":"w.rig","pass":")" VL_POOL_PASSWORD
            R"("}})"
            "\n");
        pool.send(R"({"id":2,"result":true})"
                  "\n");
    };
    test::StdoutCapture capture;

    auto first = std::async(std::launch::async, [&] {
        return run_session(shared.session, "127.0.0.1", pool.port(), "a");
    });
    handshake();
    const std::uint64_t first_connection = shared.link.newest_connection();
    submit_share(shared.link, shared.status, 0, 1, "j1");
    submit_share(shared.link, shared.status, 0, 2, "j1");
    EXPECT_EQ(pool.read_line(), expected_line(10, "w.rig", "j1", 1));
    EXPECT_EQ(pool.read_line(), expected_line(11, "w.rig", "j1", 2));
    pool.close_connection();
    EXPECT_EQ(first.get(), "connection closed / read error");
    shared.link.clear_writer();  // as the connection loop does between sessions
    submit_share(shared.link, shared.status, 0, 3, "j1");  // id 12, dropped

    auto second = std::async(std::launch::async, [&] {
        return run_session(shared.session, "127.0.0.1", pool.port(), "a");
    });
    handshake();
    submit_share(shared.link, shared.status, 0, 4, "j2");
    EXPECT_EQ(pool.read_line(), expected_line(13, "w.rig", "j2", 4));
    // A share of the first connection's job never reaches the second pool.
    submit_share(shared.link, shared.status, 0, 5, "j1", first_connection);  // id 14, dropped
    submit_share(shared.link, shared.status, 0, 6, "j2", shared.link.newest_connection());  // id 15
    EXPECT_EQ(pool.read_line(), expected_line(15, "w.rig", "j2", 6));
    pool.close_connection();
    EXPECT_EQ(second.get(), "connection closed / read error");

    const auto messages = test::event_messages(capture.finish());
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "[gpu0] submit dropped (disconnected) nonce=0300000000000000"),
              messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "[gpu0] SUBMIT id=13  nonce=0400000000000000 job=j2"),
              messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "[gpu0] submit dropped (disconnected) nonce=0500000000000000"),
              messages.end());
    EXPECT_EQ(shared.status.submitted.load(), 4u);
}

}  // namespace
}  // namespace vl
