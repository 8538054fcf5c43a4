#include "pool/session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "pool/fields.h"
#include "pool/pool_test_support.h"
#include "support/expected_agent.h"

namespace vl {
namespace {

const std::string AGENT(test::EXPECTED_AGENT);
const std::string SUBSCRIBE = test::expected_subscribe_line() + "\n";
const std::string AUTHORIZE =
    R"({"id":2,"method":"authorize","params":{"worker":"w.rig","pass":")" VL_POOL_PASSWORD R"("}})"
    "\n";
const std::string SUBSCRIBED = R"({"id":1,"result":{"session_id":"s1","extranonce_hint":"0x00ff"}})"
                               "\n";
const std::string SUBSCRIBED_LOG = "SUBSCRIBED session=s1 extranonce_hint=0x00ff -> base_nonce=255";
const std::string AUTHORIZED = R"({"id":2,"result":true})"
                               "\n";
const std::string AUTHORIZED_LOG = "AUTHORIZED worker=w.rig";
const std::string PREFIX_HEX(2 * HEADER_PREFIX_SIZE, '1');
const std::string TARGET_A = "00001f" + std::string(58, 'f');
const std::string TARGET_B = "000000" + std::string(58, 'f');

std::string notify(const std::string& job_id, const std::string& target) {
    return R"({"method":"notify","params":{"job_id":")" + job_id + R"(","header_prefix":")" +
           PREFIX_HEX + R"(","share_target":")" + target +
           R"(","height":7}})"
           "\n";
}
std::string set_target(const std::string& target) {
    return R"({"method":"set_target","share_target":")" + target + "\"}\n";
}

// One step of the pool's side of a session.
struct Step {
    enum Kind { expect, send } kind;
    std::string text;
};
Step expect(std::string line) {
    return {Step::expect, std::move(line)};
}
Step send(std::string bytes) {
    return {Step::send, std::move(bytes)};
}

struct SessionCase {
    const char* name = "";
    std::vector<Step> steps = {};  // then the pool closes the connection
    std::string reason = "";
    std::vector<std::string> messages = {};  // after "connecting to ..."
    std::uint64_t base_nonce = 7;            // the record starts with 7
    // The record starts with a job "stale", which is always gone: the job then, if any.
    std::optional<std::string> job_id = std::nullopt;
    std::string target_hex = "";  // of that job
    std::uint64_t accepted = 0, rejected = 0, low_diff = 0;
    // What the status says once the connection loop has noted the end.
    std::string detail = "end of stream";
    Authorization authorization = Authorization::pending;
    std::string refusal = "";
};

// Where each phase ends when the pool closes or sends what cannot be read.
std::vector<SessionCase> phase_cases() {
    return {
        {.name = "pool closes in the subscribe phase",
         .steps = {expect(SUBSCRIBE)},
         .reason = "EOF during subscribe"},
        {.name = "invalid UTF-8 in the subscribe phase",
         .steps = {expect(SUBSCRIBE), send("{\"x\":\"\xC0\xAF\"}\n"), send(SUBSCRIBED)},
         .reason = "EOF during subscribe",
         .detail = "a line that is not valid UTF-8"},
        {.name = "pool closes in the authorize phase",
         .steps = {expect(SUBSCRIBE), send(SUBSCRIBED), expect(AUTHORIZE)},
         .reason = "EOF during authorize",
         .messages = {SUBSCRIBED_LOG},
         .base_nonce = 255},
        {.name = "pool closes in the receive phase",
         .steps = {expect(SUBSCRIBE), send(SUBSCRIBED), expect(AUTHORIZE), send(AUTHORIZED)},
         .reason = "connection closed / read error",
         .messages = {SUBSCRIBED_LOG, AUTHORIZED_LOG},
         .base_nonce = 255,
         .authorization = Authorization::authorized},
    };
}

// Jobs and share targets taken in every phase.
std::vector<SessionCase> job_cases() {
    return {
        {.name = "notify before the subscribe response is taken",
         .steps = {expect(SUBSCRIBE), send(notify("j1", TARGET_A)), send(SUBSCRIBED),
                   expect(AUTHORIZE), send(AUTHORIZED)},
         .reason = "connection closed / read error",
         .messages = {"JOB j1 height=7 zero_bits=19 share_target=" + TARGET_A, SUBSCRIBED_LOG,
                      AUTHORIZED_LOG},
         .base_nonce = 255,
         .job_id = "j1",
         .target_hex = TARGET_A,
         .authorization = Authorization::authorized},
        {.name = "set_target before the first notify is dropped",
         .steps = {expect(SUBSCRIBE), send(set_target(TARGET_B)), send(SUBSCRIBED),
                   expect(AUTHORIZE), send(set_target(TARGET_B)), send(AUTHORIZED),
                   send(set_target(TARGET_B)), send(notify("j2", TARGET_A)),
                   send(set_target(TARGET_B))},
         .reason = "connection closed / read error",
         .messages = {SUBSCRIBED_LOG, AUTHORIZED_LOG,
                      "JOB j2 height=7 zero_bits=19 share_target=" + TARGET_A,
                      "SET_TARGET zero_bits=24 share_target=" + TARGET_B},
         .base_nonce = 255,
         .job_id = "j2",
         .target_hex = TARGET_B,
         .authorization = Authorization::authorized},
    };
}

// Verdicts and the authorize response, taken or refused.
std::vector<SessionCase> verdict_cases() {
    const std::string refused = R"({"id":2,"result":false,"error":"bad worker"})";
    const std::string notify_as_authorize =
        R"({"id":2,"method":"notify","job_id":"j3","header_prefix":")" + PREFIX_HEX +
        R"(","share_target":")" + TARGET_A + "\"}";
    return {
        {.name = "verdicts are counted",
         .steps = {expect(SUBSCRIBE), send(SUBSCRIBED), expect(AUTHORIZE), send(AUTHORIZED),
                   send(R"({"id":10,"result":true,"error":"ignored"})"
                        "\n"),
                   send(R"({"id":11,"result":false,"error":"Low difficulty share"})"
                        "\n"),
                   send(R"({"id":12,"result":false,"error":"job not found"})"
                        "\n"),
                   send(R"({"id":13,"result":false,"error":"not allowed"})"
                        "\n"),
                   send(R"({"id":14,"result":false})"
                        "\n")},
         .reason = "connection closed / read error",
         .messages = {SUBSCRIBED_LOG, AUTHORIZED_LOG,
                      R"(ACCEPTED  (result:true)  {"id":10,"result":true,"error":"ignored"})",
                      R"(REJECTED  {"id":11,"result":false,"error":"Low difficulty share"})",
                      R"(REJECTED  {"id":12,"result":false,"error":"job not found"})",
                      R"(REJECTED  {"id":13,"result":false,"error":"not allowed"})"},
         .base_nonce = 255,
         .accepted = 1,
         .rejected = 3,
         .low_diff = 2,
         .authorization = Authorization::authorized},
        {.name = "id 2 with method notify in the authorize phase is the authorize response",
         .steps = {expect(SUBSCRIBE), send(SUBSCRIBED), expect(AUTHORIZE),
                   send(notify_as_authorize + "\n")},
         .reason = "connection closed / read error",
         .messages = {SUBSCRIBED_LOG, "AUTHORIZE response (non-true): " + notify_as_authorize},
         .base_nonce = 255,
         .authorization = Authorization::refused,
         .refusal = notify_as_authorize},
        {.name = "a refused authorization is logged and jobs keep coming",
         .steps = {expect(SUBSCRIBE), send(SUBSCRIBED), expect(AUTHORIZE),
                   send(R"({"id":9,"result":true})"
                        "\n"),
                   send(" " + refused + "\r\n"), send(notify("j4", TARGET_A))},
         .reason = "connection closed / read error",
         .messages = {SUBSCRIBED_LOG, R"(ACCEPTED  (result:true)  {"id":9,"result":true})",
                      "AUTHORIZE response (non-true): " + refused,
                      "JOB j4 height=7 zero_bits=19 share_target=" + TARGET_A},
         .base_nonce = 255,
         .job_id = "j4",
         .target_hex = TARGET_A,
         .accepted = 1,
         .authorization = Authorization::refused,
         .refusal = "bad worker"},
    };
}

// Subscribe responses with an odd hint or none.
std::vector<SessionCase> subscribe_response_cases() {
    return {
        {.name = "hint zz gives base_nonce 0",
         .steps = {expect(SUBSCRIBE),
                   send(R"({"id":1,"result":{"extranonce_hint":"zz"}})"
                        "\n"),
                   expect(AUTHORIZE)},
         .reason = "EOF during authorize",
         .messages = {"SUBSCRIBED session= extranonce_hint=zz -> base_nonce=0"},
         .base_nonce = 0},
        {.name = "a subscribe response without a hint is taken as a verdict",
         .steps = {expect(SUBSCRIBE),
                   send(R"({"id":1,"result":true})"
                        "\n"),
                   send(R"({"id":1,"result":null,"error":null})"
                        "\n"),
                   send(R"({"id":1,"session_id":"s9","extranonce_hint":"+1f"})"
                        "\n"),
                   expect(AUTHORIZE)},
         .reason = "EOF during authorize",
         .messages = {R"(ACCEPTED  (result:true)  {"id":1,"result":true})",
                      R"(REJECTED  {"id":1,"result":null,"error":null})",
                      "SUBSCRIBED session=s9 extranonce_hint=+1f -> base_nonce=31"},
         .base_nonce = 31,
         .accepted = 1,
         .rejected = 1},
    };
}

std::vector<SessionCase> session_cases() {
    std::vector<SessionCase> cases;
    for (auto group : {phase_cases, job_cases, verdict_cases, subscribe_response_cases}) {
        for (SessionCase& c : group()) cases.push_back(std::move(c));
    }
    return cases;
}

class SessionTest : public ::testing::Test {
  protected:
    SessionTest() {
        PoolJob stale;
        stale.job_id = "stale";
        shared_.job.replace_job(stale);
        shared_.job.base_nonce.store(7);
    }

    // Runs a session in the background on the miner's end of the pair and reads its subscribe
    // request on the pool's end.
    std::future<std::string> start_on_pair(test::SocketPair& pair) {
        auto session = std::async(std::launch::async, [this, fd = std::move(pair.miner)]() mutable {
            return run_connected_session(shared_.session, std::move(fd), AGENT);
        });
        std::string request;
        char byte = 0;
        while (byte != '\n' && ::recv(pair.pool.get(), &byte, 1, 0) == 1) request += byte;
        EXPECT_EQ(request, SUBSCRIBE);
        return session;
    }

    test::SharedObjects shared_{{"card"}, "w.rig", "d.devfee"};
};

TEST_F(SessionTest, PhasesReasonsAndLogLines) {
    for (const SessionCase& c : session_cases()) {
        SCOPED_TRACE(c.name);
        test::SharedObjects shared({"card"}, "w.rig", "d.devfee");
        PoolJob stale;
        stale.job_id = "stale";
        shared.job.replace_job(stale);
        shared.job.base_nonce.store(7);

        test::StdoutCapture capture;
        std::string reason;
        {
            std::future<std::string> session;
            test::FakePool pool;  // declared last: closed before the future is waited for
            session = std::async(std::launch::async, [&shared, port = pool.port()] {
                return run_session(shared.session, "127.0.0.1", port, AGENT);
            });
            ASSERT_TRUE(pool.accept_connection());
            for (const Step& step : c.steps) {
                if (step.kind == Step::send) {
                    pool.send(step.text);
                } else {
                    EXPECT_EQ(pool.read_line(), step.text);
                }
            }
            pool.close_connection();
            reason = session.get();
        }
        EXPECT_EQ(reason, c.reason);
        std::vector<std::string> messages = test::event_messages(capture.finish());
        ASSERT_FALSE(messages.empty());
        EXPECT_TRUE(messages.front().starts_with("connecting to 127.0.0.1:"));
        EXPECT_TRUE(messages.front().ends_with(" ..."));
        messages.erase(messages.begin());
        EXPECT_EQ(messages, c.messages);

        EXPECT_EQ(shared.job.base_nonce.load(), c.base_nonce);
        const auto job = shared.job.copy_job();  // the stale job is always gone
        ASSERT_EQ(job.has_value(), c.job_id.has_value());
        if (job) {
            EXPECT_EQ(job->job_id, *c.job_id);
            EXPECT_EQ(to_hex(job->share_target), c.target_hex);
            EXPECT_EQ(to_hex(job->header_prefix), PREFIX_HEX);
        }
        EXPECT_EQ(shared.status.accepted.load(), c.accepted);
        EXPECT_EQ(shared.status.rejected.load(), c.rejected);
        EXPECT_EQ(shared.status.low_diff_rejects.load(), c.low_diff);
        // The session leaves its (now dead) connection in the slot for the connection loop.
        EXPECT_TRUE(shared.link.has_writer());
        PoolStatus pool = shared.status.pool();
        EXPECT_EQ(pool.authorization, c.authorization);
        EXPECT_EQ(pool.refusal, c.refusal);
        shared.status.note_session_ended(reason);
        pool = shared.status.pool();
        EXPECT_EQ(pool.last_error, c.reason);
        EXPECT_EQ(pool.last_error_detail, c.detail);
    }
}

// The detail beside the session's reason: which of the reason's causes ended the reading.
TEST(ReadEndDetail, EachCause) {
    struct Case {
        ReadStatus status;
        ReadFailure failure;
        int error_number;
        const char* detail;
    };
    const Case cases[] = {
        {ReadStatus::end_of_stream, ReadFailure::none, 0, "end of stream"},
        {ReadStatus::failure, ReadFailure::timed_out, EAGAIN, "receive time-out after 300 s"},
        {ReadStatus::failure, ReadFailure::invalid_utf8, 0, "a line that is not valid UTF-8"},
        {ReadStatus::failure, ReadFailure::too_long, 0, "a line longer than 1048576 bytes"},
        {ReadStatus::failure, ReadFailure::receive_error, ECONNRESET,
         "receive error: Connection reset by peer"},
    };
    for (const Case& c : cases) {
        ReadResult read;
        read.status = c.status;
        read.failure = c.failure;
        read.error_number = c.error_number;
        EXPECT_EQ(read_end_detail(read), c.detail);
    }
}

// Set-up: the new connection is in the writer slot with its options, and the job is already
// gone by the time the subscribe request goes out.
TEST_F(SessionTest, SetUpInstallsTheConnectionAndEmptiesTheJob) {
    test::FakePool pool;
    auto session = std::async(std::launch::async, [this, port = pool.port()] {
        return run_session(shared_.session, "127.0.0.1", port, AGENT);
    });
    ASSERT_TRUE(pool.accept_connection());
    EXPECT_EQ(pool.read_line(), SUBSCRIBE);
    EXPECT_FALSE(shared_.job.copy_job().has_value());
    {
        const int fd = shared_.link.writer_descriptor();
        ASSERT_GE(fd, 0);
        EXPECT_GE(fd, 3);
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        timeval timeout{};
        socklen_t size = sizeof timeout;
        ASSERT_EQ(::getsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, &size), 0);
        EXPECT_EQ(timeout.tv_sec, RECEIVE_TIMEOUT_SECONDS);
        EXPECT_EQ(timeout.tv_usec, 0);
        int nodelay = 0;
        size = sizeof nodelay;
        ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &nodelay, &size), 0);
        EXPECT_NE(nodelay, 0);
    }
    pool.close_connection();
    EXPECT_EQ(session.get(), "EOF during subscribe");
}

TEST_F(SessionTest, ReplacesAndClosesAnOldConnection) {
    test::SocketPair old = test::make_socket_pair();
    shared_.link.store_writer(std::move(old.miner));
    test::FakePool pool;
    auto session = std::async(std::launch::async, [this, port = pool.port()] {
        return run_session(shared_.session, "127.0.0.1", port, AGENT);
    });
    ASSERT_TRUE(pool.accept_connection());
    EXPECT_EQ(pool.read_line(), SUBSCRIBE);
    char byte;
    EXPECT_EQ(::recv(old.pool.get(), &byte, 1, 0), 0);  // the old connection was closed
    pool.close_connection();
    EXPECT_EQ(session.get(), "EOF during subscribe");
}

TEST_F(SessionTest, ResolvesAHostName) {
    test::FakePool pool;  // on 127.0.0.1; "localhost" may list ::1 first, which is refused
    auto session = std::async(std::launch::async, [this, port = pool.port()] {
        return run_session(shared_.session, "localhost", port, AGENT);
    });
    ASSERT_TRUE(pool.accept_connection());
    EXPECT_EQ(pool.read_line(), SUBSCRIBE);
    pool.close_connection();
    EXPECT_EQ(session.get(), "EOF during subscribe");
}

TEST_F(SessionTest, ConnectFailures) {
    std::uint16_t closed_port = 0;
    { closed_port = test::FakePool().port(); }  // bound once, now nobody listens there
    test::StdoutCapture capture;
    const std::string refused = run_session(shared_.session, "127.0.0.1", closed_port, AGENT);
    const std::string refused6 = run_session(shared_.session, "::1", closed_port, AGENT);
    const std::string bad_name = run_session(shared_.session, "bad name!", closed_port, AGENT);
    const std::vector<std::string> messages = test::event_messages(capture.finish());

    EXPECT_EQ(refused, "connect: Connection refused");
    EXPECT_TRUE(refused6.starts_with("connect: ")) << refused6;
    EXPECT_TRUE(bad_name.starts_with("connect: ")) << bad_name;
    EXPECT_GT(bad_name.size(), std::string("connect: ").size());
    const std::string port = std::to_string(closed_port);
    EXPECT_EQ(messages, (std::vector<std::string>{"connecting to 127.0.0.1:" + port + " ...",
                                                  "connecting to ::1:" + port + " ...",
                                                  "connecting to bad name!:" + port + " ..."}));
    // A failed connection leaves the record alone.
    EXPECT_EQ(shared_.job.copy_job()->job_id, "stale");
    EXPECT_EQ(shared_.job.base_nonce.load(), 7u);
}

// Write failures, over a local socket pair whose pool side refuses the requests.
TEST_F(SessionTest, SubscribeWriteFailed) {
    test::SocketPair pair = test::make_socket_pair();
    pair.pool.reset();
    EXPECT_EQ(run_connected_session(shared_.session, std::move(pair.miner), AGENT),
              "subscribe write failed");
    EXPECT_FALSE(shared_.job.copy_job().has_value());
}

TEST_F(SessionTest, AuthorizeWriteFailed) {
    test::SocketPair pair = test::make_socket_pair();
    auto session = start_on_pair(pair);
    // No more reading on the pool side: the authorize request cannot be written.
    ASSERT_EQ(::shutdown(pair.pool.get(), SHUT_RD), 0);
    ASSERT_EQ(::send(pair.pool.get(), SUBSCRIBED.data(), SUBSCRIBED.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(SUBSCRIBED.size()));
    EXPECT_EQ(session.get(), "authorize write failed");
    EXPECT_EQ(shared_.job.base_nonce.load(), 255u);
}

// A submission blocked on a pool that no longer reads holds the writer mutex; once the session
// has ended, the connection must fail so that the send gives up and the connection loop can
// take the mutex and drop the connection. Otherwise the miner hangs for as long as the pool
// keeps the socket open.
TEST_F(SessionTest, EndedSessionReleasesASendBlockedOnThePool) {
    test::SocketPair pair = test::make_socket_pair();
    auto session = start_on_pair(pair);
    // The pool reads nothing more; a line far larger than the socket buffers cannot go out.
    auto blocked_send = std::async(
        std::launch::async, [this] { return shared_.link.send_line(std::string(64 << 20, 'x')); });
    EXPECT_EQ(blocked_send.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);

    const std::string not_utf8 = "\xFF\n";  // ends the session as a read failure
    ASSERT_EQ(::send(pair.pool.get(), not_utf8.data(), not_utf8.size(), MSG_NOSIGNAL), 2);
    EXPECT_EQ(session.get(), "EOF during subscribe");
    const bool released =
        blocked_send.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!released) pair.pool.reset();  // frees the sender so the test can end
    EXPECT_TRUE(released) << "the send still blocks after the session ended";
    EXPECT_FALSE(blocked_send.get());
}

}  // namespace
}  // namespace vl
