// The service manager's notification protocol end to end: the loopback miner started with
// NOTIFY_SOCKET and WATCHDOG_USEC pointing at a datagram socket of the test.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "bin/event_lines.h"
#include "bin/loopback_pool.h"
#include "support/notify_listener.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::contains;

const std::string& WALLET = test::TEST_WALLET;

class ServiceNotify : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(notify_.error(), ""); }

    void start(const std::string& fault) {
        sim_ = test::start_pool_simulator(WALLET + ".svc",
                                          {"--zero-bits", "14", "--job-interval", "4"});
        miner_ = test::start_loopback_miner(
            {"--wallet", WALLET, "--rig", "svc", "--threads", "65536", "--iters", "4"},
            {{"NOTIFY_SOCKET", notify_.address()},
             {"WATCHDOG_USEC", "2000000"},
             {"VL_TEST_FAIL_CARD", fault}});
    }

    void stop_both() {
        miner_->stop(SIGKILL);
        EXPECT_EQ(sim_->stop(SIGTERM), 0);
        EXPECT_EQ(test::summary_value(*sim_, "invalid"), "0");
    }

    test::NotifyListener notify_;
    std::unique_ptr<test::ChildProcess> sim_;
    std::unique_ptr<test::ChildProcess> miner_;
};

// READY once the cards are up and the banner is out, STATUS after every report, WATCHDOG every
// half interval; then the card freezes inside a batch where no deadline reaches it, and once
// the batch is past its bound the pings stop, while the process lives on.
TEST_F(ServiceNotify, ReadyStatusAndWatchdogUntilACardFreezes) {
    start("0:60:freeze");
    const auto ready = notify_.wait_for("READY=1", 90s);
    ASSERT_TRUE(ready) << miner_->error_text();
    EXPECT_TRUE(contains(ready->text, "\nSTATUS=")) << ready->text;
    // Everything start-up prints comes before it: the ready card, the banner's last line.
    EXPECT_TRUE(miner_->wait_for_line_anywhere(" ready (BLAKE3 self-check OK)", 5s));
    EXPECT_TRUE(miner_->wait_for_line_anywhere("  dispatch: 65536 threads x 4 iters per GPU", 5s));
    const auto messages = notify_.messages();
    EXPECT_TRUE(std::none_of(messages.begin(), messages.end(),
                             [&](const auto& m) { return m.at < ready->at; }));

    // A status line after each report.
    const auto report = miner_->wait_for_line_containing("| total ", 30s);
    ASSERT_TRUE(report);
    const auto status = notify_.wait_for("STATUS=1 of 1 cards mining, ", 5s, ready->at + 1ms);
    ASSERT_TRUE(status);
    EXPECT_TRUE(contains(status->text, " shares accepted, 0 rejected, pool connected"))
        << status->text;
    std::cout << "[ run ] " << status->text << "\n";

    // Wait for the pings to stop: 6 s (three intervals) without one.
    std::optional<Clock::time_point> last_ping;
    const auto give_up = Clock::now() + 120s;
    while (Clock::now() < give_up) {
        std::this_thread::sleep_for(500ms);
        const auto pings = notify_.between("WATCHDOG=1", ready->at, Clock::now());
        if (!pings.empty() && Clock::now() - pings.back().at >= 6s) {
            last_ping = pings.back().at;
            break;
        }
    }
    ASSERT_TRUE(last_ping) << "the pings never stopped";
    const auto pings = notify_.between("WATCHDOG=1", ready->at, *last_ping + 1ms);
    ASSERT_GE(pings.size(), 10u);
    for (std::size_t i = 1; i < pings.size(); ++i) {
        const auto gap = pings[i].at - pings[i - 1].at;
        EXPECT_GE(gap, 900ms) << "ping " << i;  // half of WATCHDOG_USEC
        EXPECT_LE(gap, 2000ms) << "ping " << i;  // never a gap the service manager would see
    }
    std::cout << "[ measured ] " << pings.size() << " pings, the last "
              << std::chrono::duration<double>(*last_ping - ready->at).count()
              << " s after READY\n";
    EXPECT_TRUE(miner_->running());
    EXPECT_EQ(::kill(miner_->pid(), 0), 0) << "frozen, not gone";
    stop_both();
}

// A card that waits to be opened again is not stuck: the pings go on.
TEST_F(ServiceNotify, PingsGoOnWhileACardRecovers) {
    start("0:20:lost");
    ASSERT_TRUE(notify_.wait_for("READY=1", 90s));
    ASSERT_TRUE(miner_->wait_for_line_containing("[gpu0] device lost: ", 60s));
    const auto lost_seen = Clock::now();
    ASSERT_TRUE(miner_->wait_for_line_containing("[gpu0] opened again", 60s));
    const auto pings = notify_.between("WATCHDOG=1", lost_seen, Clock::now());
    EXPECT_GE(pings.size(), 8u);  // the wait is 10 s, a ping every second
    stop_both();
}

}  // namespace
}  // namespace vl
