// The whole miner on a real card against the pool simulator on loopback. The loopback build of
// the program has the simulator's address compiled in.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "api/http_client.h"
#include "bin/event_lines.h"
#include "bin/loopback_pool.h"
#include "support/expected_agent.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::DEVFEE_WORKER;
using test::summary_number;
using test::summary_value;

const std::string WALLET = "0123456789ABCDEF0123456789abcdef01234567";
const std::string& WALLET_LOWER = test::TEST_WALLET;
std::unique_ptr<ChildProcess> start_simulator(const std::vector<std::string>& extra) {
    return test::start_pool_simulator(WALLET_LOWER + ".e2e", extra);
}

std::unique_ptr<ChildProcess> start_miner() {
    return test::start_loopback_miner(
        {"--wallet", WALLET, "--rig", "e2e", "--threads", "65536", "--iters", "4"});
}

// The miner's lines as a test reads them: the main thread's come in a fixed order, those of the
// mining and reporter threads may come anywhere among them.
class MinerLines {
  public:
    explicit MinerLines(ChildProcess& miner) : miner_(miner) {}

    // The next line of the main thread with the text.
    std::string line(const std::string& text, std::chrono::milliseconds timeout = 20s) {
        auto found = miner_.wait_for_line_containing(text, timeout);
        EXPECT_TRUE(found) << "no line with: " << text;
        return found.value_or("");
    }
    // A line with the text anywhere since the start.
    std::string thread_line(const std::string& text) {
        auto found = miner_.wait_for_line_anywhere(text, 20s);
        EXPECT_TRUE(found) << "no line with: " << text;
        return found.value_or("");
    }
    // The lines right after the next one that is the banner's first, exactly.
    void banner(const std::vector<std::string>& expected) {
        line(expected.front());
        for (std::size_t i = 1; i < expected.size(); ++i) {
            const auto next = miner_.wait_for_line([](const std::string&) { return true; }, 10s);
            EXPECT_EQ(next.value_or("<none>"), expected[i]);
        }
    }

  private:
    ChildProcess& miner_;
};

// The banner of start_miner's miner on one card.
std::vector<std::string> expected_banner(const std::string& label) {
    const std::string separator(56, '=');
    return {
        separator,
        "  " + std::string(test::EXPECTED_AGENT) + "  GPU stratum miner",
        "  GPUs    : 1 card(s)",
        "     [gpu0] " + label,
        std::string("  pool    : ") + VL_TEST_POOL_HOST + ":" + VL_TEST_POOL_PORT,
        "  wallet  : " + WALLET_LOWER,
        "  worker  : " + WALLET_LOWER + ".e2e",
        "  dev-fee : 1% (global across all GPUs) -> " + DEVFEE_WORKER,
        "  dispatch: 65536 threads x 4 iters per GPU",
        separator,
    };
}

// The first session on the miner's lines, from the connection to the first report: its job,
// its first share accepted, the hundredth under the dev-fee worker.
void expect_the_first_session(MinerLines& lines) {
    lines.line(std::string("connecting to ") + VL_TEST_POOL_HOST + ":" + VL_TEST_POOL_PORT +
               " ...");
    lines.line("SUBSCRIBED session=");
    lines.line("AUTHORIZED worker=" + WALLET_LOWER + ".e2e");
    const std::string job = lines.line("JOB ");
    EXPECT_TRUE(std::regex_search(job, std::regex(" zero_bits=14 share_target=0003f{60}$"))) << job;
    const std::string submit = lines.thread_line("[gpu0] SUBMIT id=10  nonce=");
    EXPECT_TRUE(std::regex_search(submit, std::regex("nonce=[0-9a-f]{16} job=\\S+$"))) << submit;
    lines.thread_line("ACCEPTED  (result:true)  {\"id\":10,");
    // The hundredth verified share (id 109) goes to the dev-fee worker.
    EXPECT_NE(lines.thread_line("SUBMIT id=109 [devfee] nonce="), "");
    const std::string report = lines.thread_line("| total ");
    EXPECT_TRUE(std::regex_search(
        report, std::regex("\\] \\[gpu0\\] \\d+ MH/s  \\| total \\d+ MH/s \\| submitted=\\d+ "
                           "accepted=\\d+ rejected=0 low_diff_rejects=0 cpu_filtered=\\d+$")))
        << report;
}

TEST(EndToEnd, MinesSubmitsPaysTheDevFeeReportsAndReconnects) {
    // An easy target so that a hundred shares come within seconds; the first connection is
    // dropped after 12 s so the miner has to reconnect.
    auto sim = start_simulator({"--zero-bits", "14", "--job-interval", "4", "--close-after-seconds",
                                "12", "--faulty-connections", "1"});
    auto miner = start_miner();
    MinerLines lines(*miner);

    EXPECT_NE(lines.line("enumerating Vulkan adapters ("), "");
    EXPECT_NE(lines.line("(Vulkan) type=Cpu"), "");
    const std::string ready = lines.line("[gpu0] ");
    EXPECT_NE(ready.find(" ready (BLAKE3 self-check OK)"), std::string::npos) << ready;
    const std::string label =
        ready.substr(ready.find("[gpu0] ") + 7, ready.find(" ready (") - ready.find("[gpu0] ") - 7);
    lines.banner(expected_banner(label));  // right after the ready line
    EXPECT_NE(lines.thread_line("[gpu0] mining thread up (" + label +
                                "): 65536 threads x 4 iters = 262144 nonces/dispatch, "
                                "nonce_offset=+0x0"),
              "");
    expect_the_first_session(lines);

    lines.line("connection error: connection closed / read error");
    lines.line("reconnecting in 2s ...");
    lines.line("SUBSCRIBED session=");
    lines.line("AUTHORIZED worker=");
    lines.line("JOB ");
    // Shares go on after the reconnection and the pool accepts them.
    EXPECT_NE(lines.line("ACCEPTED  (result:true)"), "");

    miner->stop(SIGKILL);
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    EXPECT_EQ(summary_value(*sim, "invalid"), "0");
    EXPECT_EQ(summary_value(*sim, "connections"), "2");
    EXPECT_GE(summary_number(*sim, "accepted_devfee"), 1);
    EXPECT_GE(summary_number(*sim, "accepted"), 100);
}

TEST(EndToEnd, KeepsReconnectingWhileThePoolRefuses) {
    // Nobody listens until the miner has failed twice and waits 4 s: the waits grow 2, 4, ...;
    // then the pool appears. The pool starts on the miner's word, not after a fixed time, so a
    // slow start-up (a loaded machine, a sanitizer) cannot outlast the refusals.
    auto miner = start_miner();
    ASSERT_TRUE(miner->wait_for_line_containing("connection error: connect: ", 60s));
    ASSERT_TRUE(miner->wait_for_line_containing("reconnecting in 2s ...", 5s));
    ASSERT_TRUE(miner->wait_for_line_containing("reconnecting in 4s ...", 10s));
    auto sim = start_simulator({"--zero-bits", "12"});
    ASSERT_TRUE(miner->wait_for_line_containing("ACCEPTED  (result:true)", 40s));
    miner->stop(SIGKILL);
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    EXPECT_EQ(summary_value(*sim, "invalid"), "0");
}

// The only card hangs at a batch and comes back (the test shortens the wait before it is
// opened again to 1 s); meanwhile the endpoint says why nothing mines.
TEST(EndToEnd, TheOnlyCardHangsAndComesBack) {
    auto sim = start_simulator({"--zero-bits", "14", "--job-interval", "4"});
    const std::uint16_t port = test::free_loopback_port();
    auto miner = test::start_loopback_miner(
        {"--wallet", WALLET, "--rig", "e2e", "--threads", "65536", "--iters", "4", "--api",
         std::to_string(port)},
        {{"VL_TEST_FAIL_CARD", "0:10:hang"}, {"VL_TEST_RECOVERY_WAIT_MS", "1000"}});
    const auto lost = miner->wait_for_line_containing(
        "[gpu0] device hung: the card did not complete its work within ", 90s);
    ASSERT_TRUE(lost) << miner->error_text();
    EXPECT_TRUE(test::contains(*lost, " (opening it again in 1 s)")) << *lost;
    const auto health = test::http_request(port, "GET", "/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 503);
    EXPECT_EQ(health->body, "no card is mining (1 card(s), 0 lost, 1 recovering)\n");

    ASSERT_TRUE(miner->wait_for_line_containing(
        "[gpu0] opened again (BLAKE3 self-check OK), mining on; recovery 1 after 1 failure(s)",
        60s));
    int accepted_after = 0;
    ASSERT_TRUE(miner->wait_for_line(
        [&](const std::string& l) {
            if (test::contains(l, "ACCEPTED  (result:true)")) ++accepted_after;
            return accepted_after >= 5;
        },
        60s));
    const auto healthy = test::http_request(port, "GET", "/health");
    ASSERT_TRUE(healthy);
    EXPECT_EQ(healthy->status, 200);
    miner->stop(SIGKILL);
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    EXPECT_EQ(summary_value(*sim, "invalid"), "0");
    EXPECT_EQ(summary_value(*sim, "accepted_other_windows"), "0");
}

// A figure of the simulator's summary at its exit ("pool-sim summary"), not of a summary so far.
long final_figure(const ChildProcess& sim, const std::string& name) {
    const auto& lines = sim.lines();
    auto at = std::find(lines.begin(), lines.end(), "pool-sim summary");
    for (; at != lines.end(); ++at) {
        if (at->rfind(name + "=", 0) == 0) return std::stol(at->substr(name.size() + 1));
    }
    return -1;
}

// The shares the simulator has accepted so far (SIGUSR1 prints its summary so far); -1 when it
// did not answer.
long accepted_so_far(ChildProcess& sim) {
    ::kill(sim.pid(), SIGUSR1);
    if (!sim.wait_for_line(
            [](const std::string& line) { return line == "pool-sim summary so far"; }, 5s)) {
        return -1;
    }
    const auto figure = sim.wait_for_line(
        [](const std::string& line) { return line.rfind("accepted=", 0) == 0; }, 5s);
    return figure ? std::stol(figure->substr(9)) : -1;
}

TEST(EndToEnd, StartedWithStandardOutputClosedThePoolGetsOnlyJson) {
    // As `vl-gpu-miner-loopback ... >&-` starts it: descriptor 1 is free when the program
    // begins, and must not become the pool socket that console lines are then written into.
    auto sim = start_simulator({"--zero-bits", "14"});
    auto miner = test::start_loopback_miner(
        {"--wallet", WALLET, "--rig", "e2e", "--threads", "65536", "--iters", "4"}, {},
        test::ChildStdout::closed);
    constexpr long WANTED = 200;  // each share is a SUBMIT and an ACCEPTED console line
    long accepted = 0;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (accepted < WANTED && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(250ms);
        accepted = accepted_so_far(*sim);
    }
    EXPECT_EQ(miner->stop(SIGKILL), -1) << "the miner ended by itself";
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    std::cout << "the pool received " << final_figure(*sim, "lines_received") << " lines, "
              << final_figure(*sim, "malformed_lines") << " of them not JSON; "
              << final_figure(*sim, "accepted") << " shares accepted\n";
    EXPECT_GE(final_figure(*sim, "accepted"), WANTED);
    EXPECT_EQ(final_figure(*sim, "malformed_lines"), 0);
    EXPECT_EQ(final_figure(*sim, "unknown_methods"), 0);
    EXPECT_EQ(final_figure(*sim, "invalid"), 0);
}

// Standard output a pipe that nobody reads for a while (a pager held, a stalled log reader): the
// console lines that do not fit are dropped and said to be, and mining goes on meanwhile.
TEST(EndToEnd, AConsoleNobodyReadsDoesNotHoldUpMining) {
    auto sim = start_simulator({"--zero-bits", "14"});
    // Each share is two console lines: a pipe of the default size fills within a second or two.
    auto miner = test::start_loopback_miner(
        {"--wallet", WALLET, "--rig", "e2e", "--threads", "65536", "--iters", "4"}, {},
        test::ChildStdout::read_default_pipe);
    ASSERT_TRUE(miner->wait_for_line_containing("ACCEPTED  (result:true)", 60s));
    // The test reads nothing now.
    std::this_thread::sleep_for(8s);
    const long before = accepted_so_far(*sim);
    std::this_thread::sleep_for(8s);
    const long after = accepted_so_far(*sim);
    std::cout << "shares accepted while the console was not read: " << before << " -> " << after
              << "\n";
    EXPECT_GT(after, before + 100) << "mining stopped while the console was not read";
    const auto note = miner->wait_for_line_containing(
        " console line(s) dropped: standard output was not read", 10s);
    ASSERT_TRUE(note);
    std::cout << *note << "\n";
    miner->stop(SIGKILL);
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    EXPECT_EQ(summary_value(*sim, "invalid"), "0");
}

}  // namespace
}  // namespace vl
