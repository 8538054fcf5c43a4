// Pools that go quiet, staged end to end against the simulator on lavapipe: one that hangs
// mid-session (with --pool-timeout 60, and without it for the whole 300 s receive time-out),
// one that stops reading while its jobs still come, and one that refuses the worker. Each shows
// on /summary, /health and /metrics, on the page's pool tile (a screenshot in build/silence/),
// and in the package's alerting rules run by promtool over what the miner exported.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <string>

#include "api/silent_pool.h"
#include "support/notify_listener.h"
#include "support/private_loopback.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test::Look;
using test::SilentRig;

const std::string NOT_ANSWERING = "pool not answering: ";

// Looks taken every `every` while the pool is silent, until the session ends (its "connection
// error:" line) or `limit` passes; the first look whose shares have waited 12 s is shown in the
// browser (amber; from 10 s), the first past 32 s too (red; from 30 s).
struct Watch {
    std::vector<Look> looks;
    std::optional<std::size_t> red_at;  // the index of that look
    std::optional<test::PoolTile> amber;
    std::optional<test::PoolTile> red;
    std::optional<std::string> ended;  // the connection error line
};

Watch watch_silence(SilentRig& rig, const std::string& name, std::chrono::seconds limit,
                    std::chrono::seconds every) {
    Watch w;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!w.ended && std::chrono::steady_clock::now() < deadline) {
        w.looks.push_back(rig.look());
        const double waited = w.looks.back().unanswered_seconds();
        if (!w.amber && waited >= 11 && waited < 20 && !test::browser_missing()) {
            w.amber = test::show_pool_tile(rig.port(), "Slow to answer", name + "-amber");
        }
        if (!w.red_at && waited >= 32) {
            w.red_at = w.looks.size() - 1;
            if (!test::browser_missing()) {
                w.red = test::show_pool_tile(rig.port(), "Not answering", name + "-red");
            }
        }
        w.ended = rig.miner().wait_for_line_containing("connection error: ", every);
    }
    return w;
}

// Every surface says the pool is not answering, in the same figures.
void expect_told(const Look& look, const std::optional<test::PoolTile>& red) {
    ASSERT_TRUE(look.summary.is_object());
    const json& pool = look.summary["pool"];
    const std::uint64_t waiting = pool["unanswered_shares"].get<std::uint64_t>();
    EXPECT_GT(waiting, 0u);
    EXPECT_GE(look.unanswered_seconds(), 30.0);
    EXPECT_EQ(pool["connected"], true);
    const std::string state = pool["state"].get<std::string>();
    EXPECT_TRUE(std::regex_match(
        state, std::regex(NOT_ANSWERING + "[0-9]+ shares? without a verdict for [0-9]+ s")))
        << state;
    EXPECT_EQ(look.health_status, 503);
    EXPECT_EQ(look.health.rfind(NOT_ANSWERING, 0), 0u) << look.health;
    EXPECT_GE(look.metric("vl_miner_pool_awaiting_seconds").value_or(0), 30.0);
    EXPECT_GE(look.metric("vl_miner_pool_unanswered_shares").value_or(0), 1.0);
    EXPECT_EQ(look.metric("vl_miner_pool_connected"), 1.0);
    EXPECT_EQ(look.summary["totals"]["unanswered"], waiting);
    if (red) {
        EXPECT_EQ(red->tone, "bad");
        EXPECT_TRUE(std::regex_match(red->detail,
                                     std::regex("[0-9,]+ shares? without a verdict for [0-9]+ s")))
            << red->detail;
    }
    std::cout << "told: /health " << look.health_status << " \"" << look.health << "\", awaiting "
              << look.metric("vl_miner_pool_awaiting_seconds").value_or(-1) << " s, card "
              << look.summary["cards"][0]["state"]
              << (red ? ", the page: " + red->state + " / " + red->detail + " (" + red->tone +
                            "), " + red->screenshot
                      : std::string(", no browser"))
              << "\n";
}

void expect_amber(const std::optional<test::PoolTile>& amber) {
    if (test::browser_missing()) return;
    ASSERT_TRUE(amber) << "no look with shares waiting 11 to 20 s";
    EXPECT_EQ(amber->tone, "warn");
    std::cout << "the page before: " << amber->state << " / " << amber->detail << " ("
              << amber->tone << "), " << amber->screenshot << "\n";
}

// The rules over the looks: quiet before the silence (look 0), VlMinerPoolNotAnswering from the
// red look on.
void expect_the_alert(const Watch& w, std::chrono::seconds every, const std::string& name) {
    ASSERT_TRUE(w.red_at);
    const auto result = test::run_alert_rules(w.looks, every,
                                              {{"VlMinerPoolNotAnswering", 0, false},
                                               {"VlMinerPoolNotAnswering", *w.red_at, true},
                                               {"VlMinerWorkerRefused", *w.red_at, false}},
                                              name);
    if (!result) {
        std::cout << "promtool is not installed (Debian package prometheus): no rule check\n";
        return;
    }
    EXPECT_TRUE(result->passed) << result->output;
}

// The reason of the connection error line.
std::string reason_of(const std::string& line) {
    const std::string prefix = "connection error: ";
    const auto at = line.find(prefix);
    return at == std::string::npos ? "" : line.substr(at + prefix.size());
}

std::uint64_t unanswered_of(const Look& look) {
    return look.summary.is_object() ? look.summary["pool"]["unanswered_shares"].get<std::uint64_t>()
                                    : 0;
}

std::uint64_t total_of(const Look& look, const char* name) {
    return look.summary.is_object() ? look.summary["totals"][name].get<std::uint64_t>() : 0;
}

// After the session ended: the next connection is made after the first wait (2 s), and a share
// on its job is accepted; the shares of the hung one count as lost. A share counted as waiting
// while its line was still being sent becomes a drop instead when the connection ends under the
// send, so the waiting ones of the last look are lost or dropped since.
void expect_resumed(SilentRig& rig, double ended_at, const Look* last) {
    const auto subscribed = rig.miner().wait_for_line_containing("SUBSCRIBED session=sim-2", 60s);
    ASSERT_TRUE(subscribed);
    const double after = test::stamp_of(*subscribed).value_or(0) - ended_at;
    EXPECT_GE(after, 2.0);
    EXPECT_LE(after, 12.0);
    ASSERT_TRUE(rig.miner().wait_for_line_containing("ACCEPTED  (result:true)", 60s));
    const Look look = rig.look_until([](const Look& l) { return l.health_status == 200; }, 30s);
    EXPECT_EQ(look.health, "ok");
    EXPECT_EQ(look.summary["pool"]["connections"], 2);
    if (last != nullptr) {
        EXPECT_GE(total_of(look, "lost_unanswered") + total_of(look, "dropped") -
                      total_of(*last, "dropped"),
                  unanswered_of(*last));
    }
    std::cout << "mining again on connection 2 " << after << " s after the session ended; "
              << look.summary["totals"]["lost_unanswered"] << " shares lost without a verdict\n";
}

// Keeps the kernel's TCP send buffers small on this test's own loopback, so that a few hundred
// submissions fill them however slowly a software card finds its shares (autotuned, the miner's
// buffer grows to a few MiB). Nothing on the machine's shared loopback.
void keep_send_buffers_small() {
    if (test::enter_private_loopback() == test::LoopbackKind::shared) return;
    std::ofstream("/proc/sys/net/ipv4/tcp_wmem") << "4096 16384 65536\n";
}

const std::regex LEFT_WITH_THE_TIMEOUT(
    "([0-9]+ shares? without a verdict for 60 s|nothing received for 60 s|a submit line waiting "
    "60 s to be sent) \\(--pool-timeout 60\\)");

// The session left with --pool-timeout 60: its reason, 59 to 65 s after the silence began
// (`after` seconds past the authorization line). Returns when it was left.
double expect_left_with_the_timeout(const std::string& ended, const std::string& authorized,
                                    double after, const std::string& what) {
    const std::string reason = reason_of(ended);
    EXPECT_TRUE(std::regex_match(reason, LEFT_WITH_THE_TIMEOUT)) << reason;
    const double ended_at = test::stamp_of(ended).value_or(0);
    const double into_it = ended_at - (test::stamp_of(authorized).value_or(0) + after);
    EXPECT_GE(into_it, 59.0);
    EXPECT_LE(into_it, 65.0);
    std::cout << "left " << into_it << " s " << what << ": " << reason << "\n";
    return ended_at;
}

// A proxy that forwarded for 8 s, then passed nothing either way. With --pool-timeout 60 the
// miner says so everywhere, leaves the connection 60 s after its oldest unanswered request (the
// first after the hang), and mines on the next one after its first wait. About 85 s.
TEST(PoolSilence, AHangMidSessionIsToldAndLeftWithThePoolTimeout) {
    SilentRig rig({.sim_args = {"--zero-bits", "18", "--hang-after-seconds", "8",
                                "--faulty-connections", "1"},
                   .miner_args = {"--pool-timeout", "60"}});
    const auto authorized = rig.miner().wait_for_line_containing("AUTHORIZED worker=", 60s);
    ASSERT_TRUE(authorized);
    const Watch w = watch_silence(rig, "hang-with-pool-timeout", 120s, 5s);
    expect_amber(w.amber);
    ASSERT_TRUE(w.red_at);
    expect_told(w.looks[*w.red_at], w.red);
    expect_the_alert(w, 5s, "hang-with-pool-timeout");
    ASSERT_TRUE(w.ended) << "the session was not left";
    const double ended_at = expect_left_with_the_timeout(*w.ended, *authorized, 8, "into the hang");
    expect_resumed(rig, ended_at, w.looks.empty() ? nullptr : &w.looks.back());
    rig.miner().stop(SIGKILL);
    EXPECT_EQ(rig.sim().stop(SIGTERM), 0);
}

// A pool that stops reading 5 s in while its jobs still come every second: the card's thread
// blocks in its submit, which the card's state, the service status line and every surface say;
// with --pool-timeout 60 the miner leaves the connection, which frees the thread, and mines on
// the next one. About 80 s.
TEST(PoolSilence, APoolThatStopsReadingIsToldAndLeftWithThePoolTimeout) {
    keep_send_buffers_small();
    test::NotifyListener notify;
    ASSERT_EQ(notify.error(), "");
    SilentRig rig({.sim_args = {"--zero-bits", "0", "--job-interval", "1", "--recv-buffer", "4096",
                                "--stop-reading-after-seconds", "5", "--faulty-connections", "1"},
                   .miner_args = {"--pool-timeout", "60"},
                   .geometry = {"--threads", "64", "--iters", "1"},
                   .env = {{"NOTIFY_SOCKET", notify.address()}}});
    const auto authorized = rig.miner().wait_for_line_containing("AUTHORIZED worker=", 60s);
    ASSERT_TRUE(authorized);
    const Watch w = watch_silence(rig, "stopped-reading", 120s, 5s);
    ASSERT_TRUE(w.red_at);
    const Look& red = w.looks[*w.red_at];
    expect_told(red, w.red);
    EXPECT_EQ(red.summary["cards"][0]["state"], "blocked");
    EXPECT_GE(red.summary["cards"][0]["send_wait_seconds"].get<double>(), 1.0);
    EXPECT_NE(red.metrics.find(R"(state="blocked"} 1)"), std::string::npos);
    if (w.red) {
        EXPECT_EQ(w.red->card_state, "blocked");
    }
    const auto status = notify.wait_for(NOT_ANSWERING, 1s);
    ASSERT_TRUE(status) << "no status line said the pool is not answering";
    EXPECT_NE(status->text.find("STATUS=0 of 1 cards mining, 1 blocked, 0.0 MH/s, "),
              std::string::npos)
        << status->text;
    std::cout << "the service status: " << status->text << "\n";
    expect_the_alert(w, 5s, "stopped-reading");
    ASSERT_TRUE(w.ended) << "the session was not left";
    const double ended_at =
        expect_left_with_the_timeout(*w.ended, *authorized, 5, "after it stopped reading");
    expect_resumed(rig, ended_at, nullptr);
    rig.miner().stop(SIGKILL);
    EXPECT_EQ(rig.sim().stop(SIGTERM), 0);
}

// Every look from 30 s into the silence on says so, with waits that only grow, on the one
// connection: how many did.
std::size_t expect_told_throughout(const Watch& w) {
    std::size_t told = 0;
    double longest = 0;
    std::uint64_t most = 0;
    for (const Look& l : w.looks) {
        if (l.unanswered_seconds() < 30) continue;  // before the hang, or early in it
        ++told;
        EXPECT_EQ(l.health_status, 503);
        EXPECT_EQ(l.health.rfind(NOT_ANSWERING, 0), 0u) << l.health;
        EXPECT_GE(l.unanswered_seconds(), longest);
        EXPECT_GE(unanswered_of(l), most);
        EXPECT_EQ(l.summary["pool"]["connections"], 1);
        EXPECT_GE(l.metric("vl_miner_pool_awaiting_seconds").value_or(0), 30.0);
        longest = l.unanswered_seconds();
        most = unanswered_of(l);
    }
    std::cout << told << " looks said the pool is not answering, the last " << most
              << " shares without a verdict for " << longest << " s\n";
    return told;
}

// Without --pool-timeout nothing specified changes: the hung session ends only at the 300 s
// receive time-out. All the while every surface tells the truth, the alert fires, and the last
// line at the stop names the shares that never had a verdict. About 320 s (beside the others).
TEST(PoolSilence, WithoutThePoolTimeoutAHangIsToldForTheWholeReceiveTimeOut) {
    SilentRig rig({.sim_args = {"--zero-bits", "21", "--hang-after-seconds", "5",
                                "--faulty-connections", "1"}});
    const auto authorized = rig.miner().wait_for_line_containing("AUTHORIZED worker=", 60s);
    ASSERT_TRUE(authorized);
    const Watch w = watch_silence(rig, "hang-300s", 400s, 10s);
    EXPECT_GE(expect_told_throughout(w), 20u);  // 27 looks from 30 s to 300 s, fewer if slow
    ASSERT_TRUE(w.red_at);
    expect_told(w.looks[*w.red_at], w.red);
    expect_the_alert(w, 10s, "hang-300s");
    ASSERT_TRUE(w.ended);
    EXPECT_EQ(reason_of(*w.ended), "connection closed / read error");
    const double ended_at = test::stamp_of(*w.ended).value_or(0);
    const double into_the_hang = ended_at - (test::stamp_of(*authorized).value_or(0) + 5);
    // The kernel's receive time-out: 300 s after the last byte came, seen to strike up to 16 s
    // late (Linux 7.3, with the miner's submissions still going out into the full buffers).
    EXPECT_GE(into_the_hang, 299.0);
    EXPECT_LE(into_the_hang, 330.0);
    expect_resumed(rig, ended_at, w.looks.empty() ? nullptr : &w.looks.back());
    const Look after = rig.look();
    EXPECT_EQ(after.summary["pool"]["last_error_detail"], "receive time-out after 300 s");
    const std::uint64_t lost = after.summary["totals"]["lost_unanswered"].get<std::uint64_t>();
    rig.miner().stop(SIGTERM);
    const std::string& last = rig.miner().lines().back();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(last, m, std::regex(R"(rejected, ([0-9,]+) without a verdict)")))
        << last;
    EXPECT_GE(std::stoull(std::regex_replace(m[1].str(), std::regex(","), "")), lost);
    std::cout << "left at the receive time-out, " << into_the_hang << " s into the hang; " << last
              << "\n";
    EXPECT_EQ(rig.sim().stop(SIGTERM), 0);
}

// A pool that refuses the worker: told on every surface and the page, and its own alert fires
// at once, while the pool's waiting for a job it will never send raises no other. About 45 s.
TEST(PoolSilence, ARefusedWorkerIsToldAndAlerted) {
    SilentRig rig(
        {.sim_args = {"--zero-bits", "16"}, .sim_worker = test::TEST_WALLET + ".someone-else"});
    ASSERT_TRUE(rig.miner().wait_for_line_containing("AUTHORIZE response (non-true): ", 30s));
    std::vector<Look> looks;
    const auto waited = [](const Look& l) { return l.metric("vl_miner_pool_awaiting_seconds"); };
    while (looks.size() < 12 && waited(looks.emplace_back(rig.look())).value_or(0) < 32) {
        rig.pause(5s);
    }
    const Look& l = looks.back();
    const std::string refusal = "worker refused by the pool: unknown worker";
    EXPECT_GE(waited(l).value_or(0), 30.0);
    EXPECT_EQ(l.summary["pool"]["authorization"], "refused");
    EXPECT_EQ(l.summary["pool"]["state"], refusal);
    EXPECT_EQ(l.health_status, 503);
    EXPECT_EQ(l.health, refusal);
    EXPECT_EQ(l.metric("vl_miner_pool_worker_refused"), 1.0);
    if (!test::browser_missing()) {
        const auto tile = test::show_pool_tile(rig.port(), "Worker refused", "refused-worker");
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->tone, "bad");
        EXPECT_EQ(tile->detail, "unknown worker");
        std::cout << "the page: " << tile->state << " / " << tile->detail << ", "
                  << tile->screenshot << "\n";
    }
    const auto result =
        test::run_alert_rules(looks, 5s,
                              {{"VlMinerWorkerRefused", 0, true},
                               {"VlMinerWorkerRefused", looks.size() - 1, true},
                               {"VlMinerPoolNotAnswering", looks.size() - 1, false}},
                              "refused-worker");
    if (result) {
        EXPECT_TRUE(result->passed) << result->output;
    }
    rig.miner().stop(SIGKILL);
    EXPECT_EQ(rig.sim().stop(SIGTERM), 0);
}

}  // namespace
}  // namespace vl
