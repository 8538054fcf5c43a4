// The temperature limit end to end: the loopback miner on two software cards against the pool
// simulator, card 0 given a PCI address and a fixture sensor tree whose temperature file the
// test raises and lowers while the cards mine.
#include <gtest/gtest.h>
#include <signal.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>

#include "api/http_client.h"
#include "bin/event_lines.h"
#include "bin/loopback_pool.h"
#include "health/sysfs_fixture.h"
#include "support/notify_listener.h"
#include "support/software_cards.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::contains;
using test::seconds_of;

const std::string& WALLET = test::TEST_WALLET;
const std::string ADDRESS = "0000:03:00.0";

struct Rates {
    long card0 = 0;
    long card1 = 0;
};

std::optional<Rates> two_card_rates(const std::string& line) {
    static const std::regex pattern(
        "\\] \\[gpu0\\] (\\d+) MH/s  \\[gpu1\\] (\\d+) MH/s  \\| total ");
    std::smatch m;
    if (!std::regex_search(line, m, pattern)) return std::nullopt;
    return Rates{std::stol(m[1]), std::stol(m[2])};
}

class CardHealth : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(cards_.error(), "");
        sysfs_.amdgpu(ADDRESS);
        sim_ = test::start_pool_simulator(WALLET + ".hot",
                                          {"--zero-bits", "14", "--job-interval", "4"});
        auto env = cards_.environment();
        env["VL_TEST_SENSOR_ROOT"] = sysfs_.root().string();
        env["VL_TEST_PCI_ADDRESSES"] = ADDRESS;  // card 0 only; card 1 stays without
        ASSERT_EQ(notify_.error(), "");
        env["NOTIFY_SOCKET"] = notify_.address();
        env["WATCHDOG_USEC"] = "2000000";
        api_port_ = test::free_loopback_port();
        miner_ = test::start_loopback_miner(
            {"--wallet", WALLET, "--rig", "hot", "--threads", "65536", "--iters", "4",
             "--temp-limit", "90", "--api", std::to_string(api_port_)},
            env);
    }

    void temperature(int celsius) {
        sysfs_.write(ADDRESS, "temp1_input", std::to_string(celsius * 1000));
    }

    // The next report line, read in order from where the last wait stopped, that satisfies the
    // condition; fails the test when none comes in time.
    std::string report(const std::function<bool(const std::string&)>& also,
                       std::chrono::seconds timeout) {
        auto found = miner_->wait_for_line(
            [&](const std::string& l) { return contains(l, "| total ") && also(l); }, timeout);
        EXPECT_TRUE(found) << "no such report line";
        return found.value_or("");
    }

    // The cards of the status endpoint's /summary.
    nlohmann::json summary_cards() {
        const auto reply = test::http_request(api_port_, "GET", "/summary");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? nlohmann::json::parse(reply->body)["cards"] : nlohmann::json();
    }

    // While card 0 is paused: the endpoint shows the pause and the readings; the software
    // card has neither.
    void expect_the_pause_on_the_endpoint() {
        const nlohmann::json cards = summary_cards();
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0]["state"], "paused");
        EXPECT_EQ(cards[0]["pci_address"], ADDRESS);
        EXPECT_EQ(cards[0]["health"], nlohmann::json::parse(R"({"temperature_celsius":91.0,
            "junction_celsius":78.0,"power_watts":182.0,"fan_percent":54.90196078431372,
            "fan_rpm":1850})"));
        EXPECT_EQ(cards[1]["state"], "mining");
        EXPECT_TRUE(cards[1]["pci_address"].is_null());
        EXPECT_TRUE(cards[1]["health"].is_null());
        const auto metrics = test::http_request(api_port_, "GET", "/metrics");
        ASSERT_TRUE(metrics);
        EXPECT_NE(metrics->body.find(R"(,state="paused"} 1)"), std::string::npos);
        EXPECT_NE(metrics->body.find(R"(vl_miner_gpu_temperature_celsius{card="0",)"),
                  std::string::npos);
        EXPECT_EQ(metrics->body.find(R"(vl_miner_gpu_temperature_celsius{card="1",)"),
                  std::string::npos);
        // Alive, card 1 mining, with the paused card named.
        const auto health = test::http_request(api_port_, "GET", "/health");
        ASSERT_TRUE(health);
        EXPECT_EQ(health->status, 200);
        EXPECT_EQ(health->body, "degraded: gpu0 paused by the temperature limit (90 C)\n");
        std::cout << "[ run ] /summary cards while card 0 is paused: " << cards.dump() << "\n";
    }

    // Once the miner has ended: one pause in all, and never a health line of card 1.
    void expect_one_pause_and_no_health_line_of_card_1() {
        std::size_t pauses = 0;
        std::size_t card1_health = 0;
        for (const auto& l : miner_->lines()) {
            if (contains(l, "paused: ")) ++pauses;
            if (contains(l, "] [gpu1] ") && contains(l, " MH/J")) ++card1_health;
        }
        EXPECT_EQ(pauses, 1u);
        EXPECT_EQ(card1_health, 0u);
    }

    std::uint16_t api_port_ = 0;
    test::NotifyListener notify_;
    test::SoftwareCards cards_{2};
    test::SysfsFixture sysfs_;
    std::unique_ptr<ChildProcess> sim_;
    std::unique_ptr<ChildProcess> miner_;
};

TEST_F(CardHealth, AHotCardPausesAloneAndResumesWhenCool) {
    const auto ready0 = miner_->wait_for_line_containing("] [gpu0] ", 60s);
    ASSERT_TRUE(ready0);
    // The address shows in /summary (below), not in the ready line.
    EXPECT_TRUE(ready0->ends_with(" ready (BLAKE3 self-check OK)")) << *ready0;
    const auto ready1 = miner_->wait_for_line_containing("] [gpu1] ", 60s);
    ASSERT_TRUE(ready1);
    EXPECT_TRUE(ready1->ends_with(" ready (BLAKE3 self-check OK)")) << *ready1;
    EXPECT_TRUE(miner_->wait_for_line_anywhere(
        "[gpu1] no temperature reading: --temp-limit 90 C does not apply to this card", 30s));

    // Every report is followed by card 0's health line (other threads' lines may come between
    // them); card 1 has none.
    report([](const std::string&) { return true; }, 60s);
    const auto health = miner_->wait_for_line(
        [](const std::string& l) { return contains(l, "] [gpu0] ") && contains(l, " MH/J"); }, 5s);
    ASSERT_TRUE(health);
    EXPECT_TRUE(std::regex_search(
        *health, std::regex("\\] \\[gpu0\\] 64 C \\(hotspot 78 C\\), 182 W, fan 55% "
                            "\\(1,850 RPM\\), \\d+\\.\\d MH/J$")))
        << *health;

    temperature(91);
    const auto paused = miner_->wait_for_line_containing("[gpu0] paused: 91 C >= limit 90 C", 30s);
    ASSERT_TRUE(paused);
    const auto paused_seen = std::chrono::steady_clock::now();
    // A report whose whole interval lies after the pause (and after the batch then running):
    // card 0 at 0, card 1 mining on.
    const std::string cold = report(
        [&](const std::string& l) { return seconds_of(l) >= seconds_of(*paused) + 11.0; }, 40s);
    // The service manager's watchdog goes on being pinged (every second) while a card waits
    // at its pause: it is not stuck.
    const auto pings = notify_.between("WATCHDOG=1", paused_seen, std::chrono::steady_clock::now());
    EXPECT_GE(pings.size(), 8u);
    const auto during = two_card_rates(cold);
    ASSERT_TRUE(during) << cold;
    EXPECT_EQ(during->card0, 0) << cold;
    EXPECT_GT(during->card1, 0) << cold;
    expect_the_pause_on_the_endpoint();

    temperature(86);  // not yet cool enough
    temperature(85);
    const auto resumed = miner_->wait_for_line_containing("[gpu0] resumed: 85 C", 30s);
    ASSERT_TRUE(resumed);
    const std::string warm = report(
        [&](const std::string& l) { return seconds_of(l) >= seconds_of(*resumed) + 10.0; }, 40s);
    const auto after = two_card_rates(warm);
    ASSERT_TRUE(after) << warm;
    EXPECT_GT(after->card0, 0) << warm;
    EXPECT_GT(after->card1, 0) << warm;

    miner_->stop(SIGKILL);
    EXPECT_EQ(sim_->stop(SIGTERM), 0);
    EXPECT_EQ(test::summary_value(*sim_, "invalid"), "0");
    expect_one_pause_and_no_health_line_of_card_1();
    // The run, for the record.
    for (const std::string& l : {*ready0, *ready1, *health, *paused, cold, *resumed, warm}) {
        std::cout << "[ run ] " << l << "\n";
    }
}

}  // namespace
}  // namespace vl
