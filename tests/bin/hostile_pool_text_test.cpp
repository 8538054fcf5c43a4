// A pool's text on every road it takes: the console, /summary, /health and the service
// manager's status line, which all end on a terminal sooner or later; and what goes back to the
// pool in the submissions. The pool is played by hand on the loopback port (bin/raw_pool.h).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "api/http_client.h"
#include "bin/loopback_pool.h"
#include "bin/raw_pool.h"
#include "support/notify_listener.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::offer_easy_job;
using test::RawPool;

constexpr auto STEP = 60s;  // bounds a hang only; under the sanitizers all runs slower

std::unique_ptr<ChildProcess> start_miner(
    std::vector<std::string> extra = {},
    std::map<std::string, std::optional<std::string>> env = {}) {
    std::vector<std::string> args = {"--wallet", test::TEST_WALLET, "--rig", "hostile", "--threads",
                                     "64",       "--iters",         "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::start_loopback_miner(args, std::move(env));
}

std::string expect_line(ChildProcess& miner, const std::string& text) {
    auto found = miner.wait_for_line_containing(text, STEP);
    EXPECT_TRUE(found) << "no line with: " << text;
    return found.value_or("");
}

// What a terminal must not get raw, read here by code point on its own: C0 controls but tab,
// DEL, C1 controls, and the invisible characters that reorder or hide text (bidirectional
// controls, zero-width characters and marks, U+2060-U+206F, U+FEFF, U+2028, U+2029).
bool has_terminal_unsafe(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        const std::size_t length = byte(0) >= 0xF0   ? 4
                                   : byte(0) >= 0xE0 ? 3
                                   : byte(0) >= 0xC0 ? 2
                                                     : 1;
        if (i + length > text.size()) return true;  // a broken character
        std::uint32_t code = byte(0);
        if (length == 2) code = (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
        if (length == 3) {
            code = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
        }
        if ((code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F) || code == 0x061C ||
            (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
            (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF) {
            return true;
        }
        i += length;
    }
    return false;
}

// The miner's next submission, read by the pool; "" when none came in time.
std::string next_submit(RawPool& pool) {
    for (int i = 0; i < 50; ++i) {
        std::string line = pool.read_line(10s);
        if (line.empty() || line.find(R"("method":"submit")") != std::string::npos) return line;
    }
    return "";
}

// A pool whose job id and verdict lines hold terminal controls (a title, a cleared screen, a
// carriage return that forges a line, C1's CSI): the console shows each as a visible escape,
// while the submissions carry the job id as JSON that reads back as exactly the pool's id.
TEST(HostilePool, ControlCharactersOfThePoolNeverReachTheTerminal) {
    const std::string job_id =
        "E\x1b]0;PWNED\x07\x1b[2J\r\xc2\x9b"
        "31m";
    const std::string shown_id = "E\\x1b]0;PWNED\\x07\\x1b[2J\\x0d\\u009b31m";
    RawPool pool;
    ASSERT_TRUE(pool.listening());
    auto miner = start_miner();
    ASSERT_TRUE(pool.accept_miner(STEP));
    ASSERT_TRUE(offer_easy_job(pool, job_id));
    expect_line(*miner, "JOB " + shown_id + " ");
    const std::string submit = next_submit(pool);
    EXPECT_NE(submit.find(R"("job_id":"E\u001b]0;PWNED\u0007\u001b[2J\u000d)"
                          "\xc2\x9b"
                          R"(31m")"),
              std::string::npos)
        << submit;
    const nlohmann::json parsed = nlohmann::json::parse(submit, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << submit;
    EXPECT_EQ(parsed["params"]["job_id"], job_id);
    const std::string id = std::to_string(parsed["id"].get<std::uint64_t>());
    ASSERT_TRUE(
        pool.send("{\"id\":" + id + ",\"result\":true,\"error\":null,\"note\":\"\x1b[2J\"}\n"));
    ASSERT_TRUE(
        pool.send("{\"id\":" + id + ",\"result\":false,\"error\":\"\x1b]52;c;aGk=\x07\"}\n"));
    expect_line(*miner, R"(,"note":"\x1b[2J"})");
    expect_line(*miner,
                R"(REJECTED  {"id":)" + id + R"(,"result":false,"error":"\x1b]52;c;aGk=\x07"})");
    // A submission is said once its send has returned, which may be after its verdicts came.
    EXPECT_TRUE(miner->wait_for_line_anywhere("SUBMIT id=" + id + " ", STEP));
    miner->stop(SIGKILL);
    std::size_t submits_shown = 0;
    for (const std::string& line : miner->lines()) {
        EXPECT_FALSE(has_terminal_unsafe(line)) << line;
        submits_shown +=
            line.find("SUBMIT ") != std::string::npos && line.find(shown_id) != std::string::npos;
    }
    EXPECT_GE(submits_shown, 1u);
}

// A pool whose session id, refusal and job id hold DEL, C1's CSI and NEL, a right-to-left
// override, an isolate and a zero-width space: not one reaches a terminal raw by any road, the
// console, /summary, /health or the service manager's status line; /summary's strings still
// read back as the pool's exact text.
TEST(HostilePool, APoolsTextIsHarmlessOnEveryRoad) {
    const std::string bad = "\x7f\xc2\x9b\xc2\x85\xe2\x80\xae\xe2\x81\xa6\xe2\x80\x8b";
    const std::string shown = R"(\x7f\u009b\u0085\u202e\u2066\u200b)";
    const std::string refusal = "no" + bad + "way";
    const std::string job_id = "j" + bad;
    test::NotifyListener notify;
    ASSERT_EQ(notify.error(), "");
    RawPool pool;
    ASSERT_TRUE(pool.listening());
    const std::uint16_t port = test::free_loopback_port();
    auto miner =
        start_miner({"--api", std::to_string(port)}, {{"NOTIFY_SOCKET", notify.address()}});
    ASSERT_TRUE(pool.accept_miner(STEP));
    EXPECT_NE(pool.read_line(10s).find(R"("method":"subscribe")"), std::string::npos);
    ASSERT_TRUE(pool.send(R"({"id":1,"result":{"session_id":"s)" + bad +
                          R"(","extranonce_hint":"0x00"}})"
                          "\n"));
    EXPECT_NE(pool.read_line(10s).find(R"("method":"authorize")"), std::string::npos);
    ASSERT_TRUE(pool.send(R"({"id":2,"result":false,"error":")" + refusal +
                          R"("})"
                          "\n" +
                          R"({"method":"notify","params":{"job_id":")" + job_id +
                          R"(","header_prefix":")" + std::string(168, '5') +
                          R"(","share_target":")" + std::string(64, 'f') +
                          R"("}})"
                          "\n"));
    expect_line(*miner, "SUBSCRIBED session=s" + shown + " ");
    expect_line(*miner, "AUTHORIZE response (non-true): ");
    expect_line(*miner, "JOB j" + shown + " ");
    EXPECT_TRUE(miner->wait_for_line_anywhere("SUBMIT id=", STEP));

    const auto summary = test::http_request(port, "GET", "/summary");
    ASSERT_TRUE(summary && summary->status == 200);
    ASSERT_TRUE(summary->body.ends_with("}\n"));
    EXPECT_FALSE(has_terminal_unsafe(summary->body.substr(0, summary->body.size() - 1)))
        << summary->body;
    const nlohmann::json j = nlohmann::json::parse(summary->body);
    EXPECT_EQ(j["pool"]["refusal"], refusal);
    EXPECT_EQ(j["job"]["id"], job_id);
    const auto health = test::http_request(port, "GET", "/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->body, "worker refused by the pool: no" + shown + "way\n");
    // The status line follows the first report after the refusal, 10 s at most.
    const auto status = notify.wait_for("worker refused by the pool: ", 30s);
    ASSERT_TRUE(status);
    EXPECT_FALSE(has_terminal_unsafe(status->text)) << status->text;
    EXPECT_NE(status->text.find("worker refused by the pool: no" + shown + "way"),
              std::string::npos);
    miner->stop(SIGKILL);
    for (const std::string& line : miner->lines()) EXPECT_FALSE(has_terminal_unsafe(line)) << line;
}

// A job id of a million bytes: every submission carries it whole, and the pool's parser reads it
// back; the console's lines of those submissions stay a few hundred bytes each.
TEST(HostilePool, AMegabyteJobIdGoesBackWholeAndCostsTheConsoleLittle) {
    const std::string job_id(1'000'000, 'J');
    RawPool pool;
    ASSERT_TRUE(pool.listening());
    auto miner = start_miner();
    ASSERT_TRUE(pool.accept_miner(STEP));
    ASSERT_TRUE(offer_easy_job(pool, job_id));
    constexpr int SUBMITS = 20;
    std::uint64_t last_id = 0;
    for (int i = 0; i < SUBMITS; ++i) {
        const std::string submit = next_submit(pool);
        const nlohmann::json parsed = nlohmann::json::parse(submit, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << submit.substr(0, 200);
        ASSERT_EQ(parsed["params"]["job_id"], job_id) << i;
        last_id = parsed["id"].get<std::uint64_t>();
    }
    ASSERT_TRUE(miner->wait_for_line_anywhere("SUBMIT id=" + std::to_string(last_id) + " ", STEP));
    miner->stop(SIGKILL);
    std::size_t console_bytes = 0;
    std::size_t submit_lines = 0;
    const std::string shown = " job=" + std::string(200, 'J') + "... (1000000 bytes)";
    for (const std::string& line : miner->lines()) {
        console_bytes += line.size() + 1;
        EXPECT_LT(line.size(), 600u) << line.substr(0, 100);
        if (line.find("] SUBMIT id=") == std::string::npos) continue;
        ++submit_lines;
        EXPECT_TRUE(line.ends_with(shown)) << line.substr(0, 100);
    }
    EXPECT_GE(submit_lines, static_cast<std::size_t>(SUBMITS));
    std::cout << submit_lines << " submissions of a 1,000,000-byte job id: " << console_bytes
              << " bytes of console in all\n";
}

// A job id holding an escaped quote ("q\"x", JSON for q"x): the id taken is q\, as the field
// extraction has it, and the submission escapes that backslash, so the line stays JSON and the
// pool, which knows no job q\, answers with a verdict instead of losing the line. The console
// shows verdicts whole, however long.
TEST(HostilePool, AJobIdWithAnEscapedQuoteStillGetsAVerdict) {
    RawPool pool;
    ASSERT_TRUE(pool.listening());
    auto miner = start_miner();
    ASSERT_TRUE(pool.accept_miner(STEP));
    ASSERT_TRUE(offer_easy_job(pool, R"(q\"x)"));
    expect_line(*miner, R"(JOB q\ height=0 zero_bits=0 share_target=)");
    const std::string submit = next_submit(pool);
    EXPECT_NE(submit.find(R"("job_id":"q\\","nonce":")"), std::string::npos) << submit;
    const nlohmann::json parsed = nlohmann::json::parse(submit, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << submit;
    EXPECT_EQ(parsed["params"]["job_id"], "q\\");
    // The pool knows its job as q"x only.
    ASSERT_NE(parsed["params"]["job_id"], "q\"x");
    const std::string id = std::to_string(parsed["id"].get<std::uint64_t>());
    ASSERT_TRUE(pool.send(R"({"id":)" + id +
                          R"(,"result":false,"error":"job not found"})"
                          "\n"));
    expect_line(*miner, R"(REJECTED  {"id":)" + id + R"(,"result":false,"error":"job not found"})");
    // A verdict's text of 5,000 characters reaches the console's pipe whole.
    const std::string verdict =
        R"({"id":)" + id + R"(,"result":false,"error":")" + std::string(5000, 'e') + R"("})";
    ASSERT_TRUE(pool.send(verdict + "\n"));
    const auto shown = miner->wait_for_line_containing(std::string(5000, 'e'), STEP);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->ends_with("] REJECTED  " + verdict)) << shown->size();
}

}  // namespace
}  // namespace vl
