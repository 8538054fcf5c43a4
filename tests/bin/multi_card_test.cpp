// Several cards end to end: the loopback miner on two software cards (lavapipe given to the
// loader twice) against the pool simulator, with all cards well, one card lost that comes
// back, one that hangs at its self-check, and one whose devices never finish again; and four
// cards whose start-up lines keep their order although they come up side by side.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "api/http_client.h"
#include "bin/event_lines.h"
#include "bin/loopback_pool.h"
#include "support/software_cards.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::contains;
using test::seconds_of;
using test::summary_number;
using test::summary_value;

const std::string& WALLET = test::TEST_WALLET;

// The card and total rates of a two-card report line.
struct Report {
    long card0 = 0;
    long card1 = 0;
    long total = 0;
};

std::optional<Report> two_card_report(const std::string& line) {
    static const std::regex pattern(
        "\\] \\[gpu0\\] (\\d+) MH/s  \\[gpu1\\] (\\d+) MH/s  \\| total (\\d+) MH/s \\| "
        "submitted=\\d+ accepted=\\d+ rejected=0 low_diff_rejects=0 cpu_filtered=\\d+$");
    std::smatch m;
    if (!std::regex_search(line, m, pattern)) return std::nullopt;
    return Report{std::stol(m[1]), std::stol(m[2]), std::stol(m[3])};
}

class TwoCards : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(cards_.error(), ""); }

    // The simulator with an easy target (hundreds of shares a second) and the miner on both
    // cards, with test faults or none, and the status endpoint.
    void start(const std::optional<std::string>& fault,
               const std::vector<std::string>& extra_args = {},
               const std::map<std::string, std::optional<std::string>>& extra_env = {}) {
        sim_ = test::start_pool_simulator(WALLET + ".cards",
                                          {"--zero-bits", "14", "--job-interval", "4"});
        auto env = cards_.environment();
        env["VL_TEST_FAIL_CARD"] = fault;  // none: removed from the environment
        env.insert(extra_env.begin(), extra_env.end());
        api_port_ = test::free_loopback_port();
        std::vector<std::string> args = {
            "--wallet", WALLET,    "--rig", "cards", "--threads",
            "65536",    "--iters", "4",     "--api", std::to_string(api_port_)};
        args.insert(args.end(), extra_args.begin(), extra_args.end());
        miner_ = test::start_loopback_miner(args, env);
    }

    // Card K of /summary.
    nlohmann::json summary_card(std::size_t k) {
        const auto reply = test::http_request(api_port_, "GET", "/summary");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? nlohmann::json::parse(reply->body)["cards"][k] : nlohmann::json();
    }

    std::string metrics() {
        const auto reply = test::http_request(api_port_, "GET", "/metrics");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }

    // The accepted shares of card K's window that the simulator has counted so far.
    long accepted_in_window(std::size_t k) {
        const std::size_t before = sim_->lines().size();
        ::kill(sim_->pid(), SIGUSR1);
        sim_->wait_for_line_containing("accepted_other_windows=", 10s);
        long count = 0;
        const std::string name = "accepted_window[" + std::to_string(k) + "]=";
        for (std::size_t i = before; i < sim_->lines().size(); ++i) {
            const std::string& l = sim_->lines()[i];
            if (l.rfind(name, 0) == 0) count = std::stol(l.substr(name.size()));
        }
        return count;
    }

    // The next line of the main thread's fixed order that contains the text.
    std::string line(const std::string& text, std::chrono::milliseconds timeout = 60s) {
        auto found = miner_->wait_for_line_containing(text, timeout);
        EXPECT_TRUE(found) << "no line with: " << text << "\n" << miner_->error_text();
        return found.value_or("");
    }

    // A line of a mining or reporter thread, wherever it came.
    std::string thread_line(const std::string& text, std::chrono::milliseconds timeout = 60s) {
        auto found = miner_->wait_for_line_anywhere(text, timeout);
        EXPECT_TRUE(found) << "no line with: " << text;
        return found.value_or("");
    }

    // The card label of a "[gpuK] LABEL ready (...)" or "[skip] LABEL self-check ..." line.
    static std::string label_of(const std::string& line, const std::string& after,
                                const std::string& before) {
        const std::size_t start = line.find(after) + after.size();
        return line.substr(start, line.find(before, start) - start);
    }

    std::size_t count_lines(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& l : miner_->lines()) {
            if (contains(l, text)) ++n;
        }
        return n;
    }

    // Stops both programs; the simulator must have seen no invalid share.
    void stop_both() {
        miner_->stop(SIGKILL);
        EXPECT_EQ(sim_->stop(SIGTERM), 0);
        EXPECT_EQ(summary_value(*sim_, "invalid"), "0");
    }

    // The simulator's accepted shares by nonce window.
    std::map<std::string, long> windows() const {
        std::map<std::string, long> out;
        const std::string prefix = "accepted_window[";
        for (const auto& l : sim_->lines()) {
            if (l.rfind(prefix, 0) != 0) continue;
            const std::size_t close = l.find("]=");
            out[l.substr(prefix.size(), close - prefix.size())] = std::stol(l.substr(close + 2));
        }
        return out;
    }

    test::SoftwareCards cards_{2};
    std::uint16_t api_port_ = 0;
    std::unique_ptr<ChildProcess> sim_;
    std::unique_ptr<ChildProcess> miner_;
};

TEST_F(TwoCards, EachMinesItsOwnWindowAndTheReportAddsThemUp) {
    start(std::nullopt);
    line("enumerating Vulkan adapters (2 found):");
    EXPECT_TRUE(contains(line("  [adapter0] "), " (Vulkan) type=Cpu"));
    EXPECT_TRUE(contains(line("  [adapter1] "), " (Vulkan) type=Cpu"));
    const std::string ready0 = line("] [gpu0] ");
    const std::string ready1 = line("] [gpu1] ");
    ASSERT_TRUE(contains(ready0, " ready (BLAKE3 self-check OK)")) << ready0;
    ASSERT_TRUE(contains(ready1, " ready (BLAKE3 self-check OK)")) << ready1;
    const std::string label0 = label_of(ready0, "[gpu0] ", " ready (");
    const std::string label1 = label_of(ready1, "[gpu1] ", " ready (");

    line("  GPUs    : 2 card(s)");
    const auto next = [&] {
        return miner_->wait_for_line([](const std::string&) { return true; }, 10s).value_or("");
    };
    EXPECT_EQ(next(), "     [gpu0] " + label0);
    EXPECT_EQ(next(), "     [gpu1] " + label1);

    thread_line("[gpu0] mining thread up (" + label0 +
                "): 65536 threads x 4 iters = 262144 nonces/dispatch, nonce_offset=+0x0");
    thread_line("[gpu1] mining thread up (" + label1 +
                "): 65536 threads x 4 iters = 262144 nonces/dispatch, nonce_offset=+0x10000000000");
    thread_line("[gpu0] SUBMIT id=");
    thread_line("[gpu1] SUBMIT id=");

    // The second report covers an interval in which both cards mined throughout. Each rate is
    // rounded on its own, so the total may differ from the sum of the shown rates by one.
    int reports = 0;
    std::optional<Report> report;
    miner_->wait_for_line(
        [&](const std::string& l) {
            if (!contains(l, "| total ")) return false;
            report = two_card_report(l);
            EXPECT_TRUE(report) << l;
            return ++reports == 2;
        },
        60s);
    ASSERT_TRUE(report.has_value());
    EXPECT_GT(report->card0, 0);
    EXPECT_GT(report->card1, 0);
    EXPECT_LE(std::labs(report->card0 + report->card1 - report->total), 1)
        << report->card0 << " + " << report->card1 << " vs " << report->total;

    stop_both();
    // Every accepted share lies in the window of one of the two cards, and both found some.
    const auto by_window = windows();
    EXPECT_GT(by_window.count("0") ? by_window.at("0") : 0, 0);
    EXPECT_GT(by_window.count("1") ? by_window.at("1") : 0, 0);
    EXPECT_EQ(by_window.size(), 2u);
    EXPECT_EQ(summary_value(*sim_, "accepted_other_windows"), "0");
    EXPECT_EQ((by_window.count("0") ? by_window.at("0") : 0) +
                  (by_window.count("1") ? by_window.at("1") : 0),
              summary_number(*sim_, "accepted") + summary_number(*sim_, "accepted_devfee"));
}

// Card 1 is lost, waits 10 s, is opened again and mines its window again; card 0 never stops.
// The status endpoint shows the card recovering, then mining, with its counters.
TEST_F(TwoCards, ALostCardComesBackInItsWindowAndTheOtherNeverStops) {
    start("1:20");  // card 1's 21st batch loses the device
    std::vector<Report> reports;
    const auto note_report = [&](const std::string& l) {
        if (!contains(l, "| total ")) return;
        const auto report = two_card_report(l);
        EXPECT_TRUE(report) << l;
        if (report) reports.push_back(*report);
    };
    const std::string lost =
        "[gpu1] device lost: vkWaitForFences: VK_ERROR_DEVICE_LOST "
        "(opening it again in 10 s)";
    const auto lost_line = miner_->wait_for_line(
        [&](const std::string& l) {
            note_report(l);
            return contains(l, lost);
        },
        90s);
    ASSERT_TRUE(lost_line) << miner_->error_text();
    const nlohmann::json recovering = summary_card(1);
    EXPECT_EQ(recovering["state"], "recovering");
    EXPECT_EQ(recovering["failures"], 1);
    EXPECT_EQ(recovering["recoveries"], 0);
    EXPECT_TRUE(contains(metrics(), "vl_miner_card_state{card=\"1\",name=\"" +
                                        recovering["name"].get<std::string>() +
                                        "\",state=\"recovering\"} 1"));
    const long window1_at_loss = accepted_in_window(1);

    const auto back = miner_->wait_for_line(
        [&](const std::string& l) {
            note_report(l);
            return contains(l,
                            "[gpu1] opened again (BLAKE3 self-check OK), mining on; "
                            "recovery 1 after 1 failure(s)");
        },
        60s);
    ASSERT_TRUE(back);
    const double waited = seconds_of(*back) - seconds_of(*lost_line);
    std::cout << "[ measured ] from the loss to card 1 mining again: " << waited << " s\n";
    EXPECT_GE(waited, 9.9);  // the first wait (the time stamps have 0.1 s steps)
    EXPECT_LT(waited, 40.0);

    // Card 1 submits again, and a report over an interval after the recovery shows both.
    int card1_submits_after = 0;
    ASSERT_TRUE(miner_->wait_for_line(
        [&](const std::string& l) {
            note_report(l);
            if (contains(l, "[gpu1] SUBMIT")) ++card1_submits_after;
            return card1_submits_after >= 5 && contains(l, "| total ") &&
                   seconds_of(l) > seconds_of(*back) + 10.0;
        },
        60s));
    ASSERT_FALSE(reports.empty());
    EXPECT_GT(reports.back().card1, 0);
    for (const Report& report : reports) EXPECT_GT(report.card0, 0) << "card 0 stopped";
    const nlohmann::json mining = summary_card(1);
    EXPECT_EQ(mining["state"], "mining");
    EXPECT_EQ(mining["failures"], 1);
    EXPECT_EQ(mining["recoveries"], 1);
    const std::string text = metrics();
    const std::string labels = "{card=\"1\",name=\"" + mining["name"].get<std::string>() + "\"}";
    EXPECT_TRUE(contains(text, "vl_miner_card_failures_total" + labels + " 1")) << text;
    EXPECT_TRUE(contains(text, "vl_miner_card_recoveries_total" + labels + " 1"));

    const long window1_later = accepted_in_window(1);
    std::cout << "[ measured ] card 1's window: " << window1_at_loss << " shares accepted at the "
              << "loss, " << window1_later << " after the recovery\n";
    EXPECT_GT(window1_later, window1_at_loss);
    stop_both();
    EXPECT_EQ(count_lines("device lost"), 1u);
    EXPECT_EQ(summary_value(*sim_, "accepted_other_windows"), "0");
}

TEST_F(TwoCards, ACardThatHangsAtItsSelfCheckIsSkippedAndTheOtherMines) {
    start("0:0:hang");  // card 0's self-check never completes
    line("enumerating Vulkan adapters (2 found):");
    const std::string listed = line("  [adapter1] ");
    const std::string skipped = line("[skip] ");
    EXPECT_TRUE(contains(skipped,
                         " self-check FAILED: the card did not complete its work within 10.0 s "
                         "(continuing without it)"))
        << skipped;
    // The other card is brought up after it, as card 0, and mines alone.
    const std::string ready = line("] [gpu0] ");
    EXPECT_TRUE(contains(ready, " ready (BLAKE3 self-check OK)")) << ready;
    line("  GPUs    : 1 card(s)");
    line("ACCEPTED  (result:true)");
    const double waited = seconds_of(skipped) - seconds_of(listed);
    std::cout << "[ measured ] from the adapter listing to the [skip] line: " << waited << " s\n";
    EXPECT_GE(waited, 9.9);  // the whole self-check deadline (the time stamps have 0.1 s steps)
    EXPECT_LT(waited, 60.0);

    stop_both();
    EXPECT_EQ(count_lines("[skip] "), 1u);
    EXPECT_EQ(count_lines("[gpu1]"), 0u);
    const auto by_window = windows();
    EXPECT_EQ(by_window.size(), 1u);
    EXPECT_GT(by_window.count("0") ? by_window.at("0") : 0, 0);
}

// Card 1's work never finishes, at a batch and at its next two openings: after the waits before
// its openings (shortened to 2 s here; the card loss above waits the real 10 s) and each
// self-check's deadline, three of its devices are left behind, the card is lost for good, and
// with --exit-on-lost-card the program ends with status 4. Card 0 mines on meanwhile.
TEST_F(TwoCards, ACardThatNeverFinishesAgainIsLostAtTheBoundAndEndsTheProgram) {
    start("1:10:stuck:2", {"--exit-on-lost-card"}, {{"VL_TEST_RECOVERY_WAIT_MS", "2000"}});
    const std::string lost = thread_line("[gpu1] device hung: ", 120s);
    // The endpoint tells what the miner will do then.
    const auto summary = test::http_request(api_port_, "GET", "/summary");
    ASSERT_TRUE(summary && summary->status == 200);
    EXPECT_EQ(nlohmann::json::parse(summary->body)["options"]["exit_on_lost_card"], true);
    EXPECT_TRUE(std::regex_search(
        lost, std::regex("\\[gpu1\\] device hung: the card did not complete its work within "
                         "\\d+\\.\\d s \\(opening it again in 2 s\\)$")))
        << lost;
    const std::string failed =
        "[gpu1] opening it again failed: self-check FAILED: the card did "
        "not complete its work within 10.0 s";
    const std::string first = thread_line(failed + " (next attempt in 2 s)", 60s);
    const std::string last =
        thread_line(failed + " (card stopped: 3 of its devices never finished their work)", 90s);
    // Each attempt after its wait and the self-check's 10 s deadline.
    EXPECT_GE(seconds_of(first) - seconds_of(lost), 11.9);
    EXPECT_GE(seconds_of(last) - seconds_of(first), 11.9);
    std::cout << "[ measured ] attempts " << seconds_of(first) - seconds_of(lost) << " s and "
              << seconds_of(last) - seconds_of(first) << " s apart\n";
    thread_line("a card is lost for good: ending with status 4 (--exit-on-lost-card)", 10s);
    // Card 0 mined throughout: shares of its window were accepted after card 1's loss.
    int accepted_after = 0;
    bool seen = false;
    for (const std::string& l : miner_->lines()) {
        if (contains(l, "[gpu1] device hung: ")) seen = true;
        if (seen && contains(l, "ACCEPTED  (result:true)")) ++accepted_after;
    }
    EXPECT_GT(accepted_after, 5);
    // The program ends by itself.
    EXPECT_FALSE(miner_->wait_for_line([](const std::string&) { return false; }, 10s));
    EXPECT_EQ(miner_->stop(SIGKILL), 4);
    EXPECT_EQ(sim_->stop(SIGTERM), 0);
    EXPECT_EQ(summary_value(*sim_, "invalid"), "0");
}

// Four cards come up side by side, yet the start-up lines keep the candidates' order: card 0,
// whose self-check hangs until its deadline, is still said first, then the ready cards
// numbered in order around card 2, whose device is lost at its self-check, and only then the
// banner.
TEST(FourCards, StartUpLinesKeepTheCandidatesOrder) {
    test::SoftwareCards cards(4);
    ASSERT_EQ(cards.error(), "");
    auto sim = test::start_pool_simulator(WALLET + ".cards", {"--zero-bits", "14"});
    auto env = cards.environment();
    env["VL_TEST_FAIL_CARD"] = "0:0:hang,2:0:lost";
    auto miner = test::start_loopback_miner(
        {"--wallet", WALLET, "--rig", "cards", "--threads", "65536", "--iters", "4"}, env);
    ASSERT_TRUE(miner->wait_for_line_containing("  GPUs    : 2 card(s)", 120s))
        << miner->error_text();
    ASSERT_TRUE(miner->wait_for_line_containing("ACCEPTED  (result:true)", 60s));

    std::vector<std::string> bring_up;  // from the last adapter's line to the banner
    bool listed = false;
    for (const std::string& l : miner->lines()) {
        if (l.rfind("=====", 0) == 0) break;
        if (listed) bring_up.push_back(l);
        listed = listed || contains(l, "  [adapter3] ");
    }
    const std::string event = "^\\[\\+ *\\d+\\.\\d+s\\] ";
    const std::string label = "llvmpipe [^\\[]*";
    const std::vector<std::regex> expected = {
        std::regex(event + "\\[skip\\] " + label +
                   " self-check FAILED: the card did not complete its work within 10\\.0 s "
                   "\\(continuing without it\\)$"),
        std::regex(event + "\\[gpu0\\] " + label + " ready \\(BLAKE3 self-check OK\\)$"),
        std::regex(event + "\\[skip\\] " + label +
                   " self-check FAILED: vkWaitForFences: VK_ERROR_DEVICE_LOST "
                   "\\(continuing without it\\)$"),
        std::regex(event + "\\[gpu1\\] " + label + " ready \\(BLAKE3 self-check OK\\)$"),
    };
    ASSERT_EQ(bring_up.size(), expected.size()) << ::testing::PrintToString(bring_up);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(std::regex_search(bring_up[i], expected[i])) << i << ": " << bring_up[i];
    }

    miner->stop(SIGKILL);
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    EXPECT_EQ(summary_value(*sim, "invalid"), "0");
}

}  // namespace
}  // namespace vl
