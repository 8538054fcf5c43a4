// Several cards end to end: the loopback miner on two software cards (lavapipe given to the
// loader twice) against the pool simulator, with all cards well, one card lost and one card
// that hangs.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "bin/event_lines.h"
#include "bin/loopback_pool.h"
#include "support/software_cards.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::contains;
using test::seconds_of;
using test::summary_number;
using test::summary_value;

const std::string WALLET = "0123456789abcdef0123456789abcdef01234567";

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
    // cards, with a test fault for one of them or none.
    void start(const std::optional<std::string>& fault) {
        sim_ = test::start_pool_simulator(WALLET + ".cards",
                                          {"--zero-bits", "14", "--job-interval", "4"});
        auto env = cards_.environment();
        env["VL_TEST_FAIL_CARD"] = fault;  // none: removed from the environment
        miner_ = test::start_loopback_miner(
            {"--wallet", WALLET, "--rig", "cards", "--threads", "65536", "--iters", "4"}, env);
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

TEST_F(TwoCards, ALostCardStopsAloneAndTheOtherMinesOn) {
    start("1:20");  // card 1's 21st batch loses the device
    const std::string lost_line =
        "[gpu1] device lost: vkWaitForFences: VK_ERROR_DEVICE_LOST (card stopped)";
    // Read in order: the loss, then verdicts and reports that come after it.
    std::optional<double> lost_at;
    int accepted_after = 0;
    int card1_submits_after = 0;
    const auto after_loss = [&](const std::string& l) {
        if (contains(l, lost_line)) lost_at = seconds_of(l);
        if (!lost_at) return;
        if (contains(l, "ACCEPTED  (result:true)")) ++accepted_after;
        if (contains(l, "[gpu1] SUBMIT")) ++card1_submits_after;
    };
    ASSERT_TRUE(miner_->wait_for_line(
        [&](const std::string& l) {
            after_loss(l);
            return accepted_after >= 5;
        },
        90s))
        << "lost: " << lost_at.has_value() << ", shares accepted after it: " << accepted_after;

    // A report over an interval wholly after the loss (reports cover the 10 s before them):
    // card 1 at 0, card 0 still mining.
    std::optional<Report> report;
    ASSERT_TRUE(miner_->wait_for_line(
        [&](const std::string& l) {
            after_loss(l);
            if (!contains(l, "| total ") || seconds_of(l) < *lost_at + 10.0) return false;
            report = two_card_report(l);
            return true;
        },
        40s));
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->card1, 0);
    EXPECT_GT(report->card0, 0);
    EXPECT_EQ(report->total, report->card0);

    stop_both();
    EXPECT_EQ(count_lines("device lost"), 1u);
    EXPECT_EQ(card1_submits_after, 0);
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

TEST_F(TwoCards, ACardThatHangsWhileMiningIsLostAndTheOtherMinesOn) {
    start("1:10:hang");  // card 1's 11th batch never completes
    const std::string job = line("JOB ");
    const std::string lost = thread_line("[gpu1] device lost: ", 120s);
    EXPECT_TRUE(std::regex_search(
        lost, std::regex("\\[gpu1\\] device lost: the card did not complete its work within "
                         "\\d+\\.\\d s \\(card stopped\\)$")))
        << lost;
    const double waited = seconds_of(lost) - seconds_of(job);
    std::cout << "[ measured ] from the first job to card 1's device lost line: " << waited
              << " s (" << lost.substr(lost.find("within ")) << ")\n";
    EXPECT_GE(waited, 9.9);  // at least the minimum bound of a dispatch

    // Card 0 goes on: shares accepted after the loss.
    int accepted_after = 0;
    bool seen = false;
    ASSERT_TRUE(miner_->wait_for_line(
        [&](const std::string& l) {
            if (contains(l, "[gpu1] device lost: ")) seen = true;
            if (seen && contains(l, "ACCEPTED  (result:true)")) ++accepted_after;
            return accepted_after >= 5;
        },
        60s));
    stop_both();
    EXPECT_EQ(count_lines("device lost"), 1u);
}

}  // namespace
}  // namespace vl
