// --benchmark end to end: the loopback miner on two software cards (card 0 with an amdgpu card's
// sensors, 182 W), no pool and no wallet, its figures checked against the nonces the cards
// counted and /summary showed while it ran; and a run where no card could mine.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "api/http_client.h"
#include "bin/loopback_pool.h"
#include "health/sysfs_fixture.h"
#include "support/software_cards.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

const std::string ADDRESS = "0000:03:00.0";

// A card's report line: its rate, nonces, seconds, batches, batch time and geometry.
struct CardFigures {
    double rate = 0, seconds = 0, batch_ms = 0;
    std::uint64_t nonces = 0, batches = 0, threads = 0, iters = 0;
    std::string efficiency;
};

std::uint64_t number(const std::string& text) {
    return std::stoull(std::regex_replace(text, std::regex(","), ""));
}

std::optional<CardFigures> card_figures(const std::vector<std::string>& lines, std::size_t k) {
    const std::regex pattern(
        R"(\] benchmark: \[gpu)" + std::to_string(k) +
        R"(\] .*: ([0-9.]+) MH/s \(([0-9,]+) nonces in ([0-9.]+) s\); ([0-9,]+) batches, )"
        R"(([0-9.]+) ms each, the last of ([0-9,]+) threads x ([0-9,]+) iters; (.*)$)");
    for (const std::string& line : lines) {
        std::smatch m;
        if (!std::regex_search(line, m, pattern)) continue;
        return CardFigures{std::stod(m[1]), std::stod(m[3]), std::stod(m[5]), number(m[2]),
                           number(m[4]),    number(m[6]),    number(m[7]),    m[8]};
    }
    return std::nullopt;
}

// Reads /summary while the benchmark runs, until the endpoint goes with the program: the first
// and the last answer with the cards mining, and /health at the first.
json summary_until_the_end(std::uint16_t port, json& first, std::string& health) {
    json last;
    for (auto deadline = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
        const auto reply = test::http_request(port, "GET", "/summary", 1s);
        if (!reply || reply->status != 200) {
            if (last.is_object()) break;  // gone: the run has ended
            continue;
        }
        const json s = json::parse(reply->body, nullptr, false);
        if (!s.is_object() || s["cards"][0]["nonces"].get<std::uint64_t>() == 0) continue;
        if (first.is_null()) {
            first = s;
            const auto reply_health = test::http_request(port, "GET", "/health", 1s);
            if (reply_health)
                health = std::to_string(reply_health->status) + " " + reply_health->body;
        }
        last = s;
    }
    return last;
}

// Three seconds, fixed geometry, with the endpoint: every figure of the report from the counts.
TEST(Benchmark, ReportsEachCardsFiguresFromItsCountedNonces) {
    test::SoftwareCards cards(2);
    ASSERT_EQ(cards.error(), "");
    test::SysfsFixture sysfs;
    sysfs.amdgpu(ADDRESS);
    auto env = cards.environment();
    env["VL_TEST_SENSOR_ROOT"] = sysfs.root().string();
    env["VL_TEST_PCI_ADDRESSES"] = ADDRESS;
    const std::uint16_t port = test::free_loopback_port();
    // No wallet, and a host that is not the pool's: a benchmark has no pool lock.
    auto miner =
        test::start_loopback_miner({"--benchmark", "3", "--threads", "65536", "--iters", "4",
                                    "--host", "elsewhere.example", "--api", std::to_string(port)},
                                   env);
    json first;
    std::string health;
    const json last = summary_until_the_end(port, first, health);
    EXPECT_EQ(miner->stop(0, 30s), 0) << miner->error_text();
    for (const std::string& line : miner->lines()) std::cout << line << "\n";
    ASSERT_TRUE(last.is_object()) << "the endpoint never showed the cards mining";
    EXPECT_EQ(first["options"]["benchmark_seconds"], 3);
    EXPECT_EQ(first["pool"]["state"], "no pool: a benchmark of 3 s");
    EXPECT_EQ(first["job"]["id"], "benchmark");
    EXPECT_EQ(health, "200 ok\n");  // alive without a pool
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const auto c = card_figures(miner->lines(), k);
        ASSERT_TRUE(c);
        const json& seen = last["cards"][k];
        // The end's counts, at least the last ones the endpoint showed; whole batches only.
        EXPECT_GE(c->nonces, seen["nonces"].get<std::uint64_t>());
        EXPECT_GE(c->batches, seen["batches"].get<std::uint64_t>());
        EXPECT_EQ(c->nonces, c->batches * 65536 * 4);
        EXPECT_EQ(c->threads, 65536u);
        EXPECT_EQ(c->iters, 4u);
        EXPECT_GE(c->seconds, 3.0);
        EXPECT_LT(c->seconds, 6.0);  // its 3 s, however busy the machine, not a run of its own
        // Within the rounding of the figures shown: the rate's, and the seconds' (3 decimals).
        const double slack = 0.0005 / c->seconds;
        EXPECT_NEAR(c->rate, static_cast<double>(c->nonces) / c->seconds / 1e6,
                    0.005 + c->rate * slack);
        EXPECT_NEAR(c->batch_ms, c->seconds * 1e3 / static_cast<double>(c->batches),
                    0.005 + c->batch_ms * slack);
    }
    const auto c0 = card_figures(miner->lines(), 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(c0->efficiency, m, std::regex(R"(([0-9.]+) MH/J at 182 W)")))
        << c0->efficiency;
    EXPECT_NEAR(std::stod(m[1]), c0->rate / 182.0, 0.0051);  // MH/J, from the rate shown
    EXPECT_EQ(card_figures(miner->lines(), 1)->efficiency, "no power reading");
    ASSERT_FALSE(miner->lines().empty());
    EXPECT_TRUE(std::regex_search(
        miner->lines().back(),
        std::regex(R"(\] benchmark: total of 2 cards: [0-9.]+ MH/s; [0-9.]+ MH/J at 182 W over )"
                   R"(1 of 2 cards$)")))
        << miner->lines().back();
}

// A card that fails and is not opened again before the end: no card mined to the end.
TEST(Benchmark, EndsWithStatusOneWhenNoCardCouldMine) {
    auto miner = test::start_loopback_miner(
        {"--benchmark", "2", "--threads", "65536", "--iters", "4"},
        {{"VL_TEST_FAIL_CARD", "0:5"}, {"VL_TEST_RECOVERY_WAIT_MS", "600000"}});
    EXPECT_EQ(miner->stop(0, 30s), 1);
    const std::vector<std::string>& lines = miner->lines();
    const std::regex recovering(
        R"(\] benchmark: \[gpu0\] .*; recovering at the end \(device lost: .*\)$)");
    EXPECT_TRUE(std::ranges::any_of(
        lines, [&](const std::string& line) { return std::regex_search(line, recovering); }));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("] benchmark: no card could mine: ending with status 1"),
              std::string::npos)
        << lines.back();
}

}  // namespace
}  // namespace vl
