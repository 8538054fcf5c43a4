#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <set>
#include <string>
#include <vector>

#include "bin/vl-gpu-miner/banner.h"
#include "bin/vl-gpu-miner/card_faults.h"
#include "bin/vl-gpu-miner/final_summary.h"
#include "bin/vl-gpu-miner/supervision.h"
#include "bin/vl-gpu-miner/test_sensors.h"
#include "support/expected_agent.h"
#include "support/test_clock.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

TEST(Banner, LineByLine) {
    MinerConfig config;
    config.wallet = test::TEST_WALLET;
    config.rig = "rig7";
    config.pool_host = "pool.vlm.test";
    config.pool_port = 3333;
    config.threads = 65536;
    config.iters = 8;
    config.geometry_given = true;
    config.worker = test::TEST_WALLET + ".rig7";
    config.devfee_worker = "ffffffffffffffffffffffffffffffffffffffff.devfee";
    config.host = "ignored.example";  // only used by the pool lock
    const std::string separator(56, '=');
    EXPECT_EQ(format_banner(config, {"llvmpipe (Vulkan)", "other card (Vulkan)"}),
              separator + "\n" + "  " + std::string(test::EXPECTED_AGENT) +
                  "  GPU stratum miner\n"
                  "  GPUs    : 2 card(s)\n"
                  "     [gpu0] llvmpipe (Vulkan)\n"
                  "     [gpu1] other card (Vulkan)\n"
                  "  pool    : pool.vlm.test:3333\n"
                  "  wallet  : " +
                  test::TEST_WALLET + "\n" + "  worker  : " + test::TEST_WALLET + ".rig7\n" +
                  "  dev-fee : 1% (global across all GPUs) -> "
                  "ffffffffffffffffffffffffffffffffffffffff.devfee\n"
                  "  dispatch: 65536 threads x 8 iters per GPU\n" +
                  separator + "\n");

    // Without --auto-geometry and a geometry, the default one: 4,194,304 threads x 1 iter.
    config.geometry_given = false;
    config.threads = 4194304;
    config.iters = 1;
    EXPECT_NE(format_banner(config, {"llvmpipe (Vulkan)"})
                  .find("\n  dispatch: 4194304 threads x 1 iters per GPU\n" + separator + "\n"),
              std::string::npos);

    // With --auto-geometry and no geometry the cards choose theirs; the banner says so.
    config.auto_geometry = true;
    const std::string automatic = format_banner(config, {"llvmpipe (Vulkan)"});
    EXPECT_NE(automatic.find("\n  dispatch: automatic, threads x iters measured per GPU\n" +
                             separator + "\n"),
              std::string::npos)
        << automatic;
}

TEST(ConnectionLoop, WaitsGrowToThirtyAndNeverReset) {
    PoolLink link;
    test::TestClock clock;
    MinerStatus status("w", "d", {"c"}, {}, {}, clock);
    std::vector<std::chrono::milliseconds> waits;
    clock.on_sleep = [&](std::chrono::milliseconds wait) {
        EXPECT_FALSE(link.has_writer()) << "the writer is emptied before the wait";
        EXPECT_EQ(status.pool().last_error, "connect: refused");
        waits.push_back(wait);
    };
    int sessions = 0;
    run_connection_loop(
        link, status,
        [&] {
            ++sessions;
            // Every session leaves a connection behind; the loop must drop it.
            link.store_writer(FileDescriptor(::dup(0)));
            return std::string("connect: refused");
        },
        7);
    EXPECT_EQ(sessions, 7);
    using std::chrono::seconds;
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{seconds(2), seconds(4), seconds(8),
                                                             seconds(16), seconds(30), seconds(30),
                                                             seconds(30)}));
}

TEST(ConnectionLoop, DelayTable) {
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {
        {2, 4}, {4, 8}, {8, 16}, {16, 30}, {30, 30}, {15, 30}, {14, 28}, {~std::uint64_t{0}, 30}};
    for (const auto& [from, to] : cases) EXPECT_EQ(next_reconnect_delay(from), to) << from;
}

TEST(CardFault, ReadsCardBatchesKindAndFailingOpenings) {
    struct Case {
        const char* text = "";
        std::size_t card = 0;
        std::uint64_t after_batches = 0;
        gpu::FailurePoint point = gpu::FailurePoint::lost;
        std::uint64_t failing_openings = 0;
    };
    const Case valid[] = {
        {.text = "1:20", .card = 1, .after_batches = 20},
        {.text = "1:20:lost", .card = 1, .after_batches = 20},
        {.text = "0:0:hang", .point = gpu::FailurePoint::hang},
        {.text = "11:18446744073709551615:hang",
         .card = 11,
         .after_batches = ~std::uint64_t{0},
         .point = gpu::FailurePoint::hang},
        {.text = "1:3:hang:4",
         .card = 1,
         .after_batches = 3,
         .point = gpu::FailurePoint::hang,
         .failing_openings = 4},
        {.text = "0:5:stuck:2",
         .after_batches = 5,
         .point = gpu::FailurePoint::stuck,
         .failing_openings = 2},
        {.text = "0:5:freeze", .after_batches = 5, .point = gpu::FailurePoint::freeze},
        {.text = "1:90s:hang", .card = 1, .point = gpu::FailurePoint::hang},
    };
    for (const Case& c : valid) {
        SCOPED_TRACE(c.text);
        const auto faults = parse_card_faults(c.text);
        ASSERT_TRUE(faults.ok()) << faults.error().message;
        ASSERT_EQ(faults.value().size(), 1u);
        const CardFault& fault = faults.value().front();
        EXPECT_EQ(fault.card, c.card);
        EXPECT_EQ(fault.after_batches, c.after_batches);
        EXPECT_EQ(fault.point, c.point);
        EXPECT_EQ(fault.failing_openings, c.failing_openings);
        EXPECT_EQ(fault.after_seconds.has_value(), std::string(c.text).ends_with("s:hang"));
    }
    const char* const invalid[] = {"",
                                   "1",
                                   "1:",
                                   ":3",
                                   "1:3:",
                                   "1:3:slow",
                                   "-1:3",
                                   "1:+3",
                                   "1:3:hang:",
                                   "1:3:hang:4:5",
                                   "1:18446744073709551616",
                                   "1:3,",
                                   "1:s",
                                   "1:-5s"};
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        const auto faults = parse_card_faults(text);
        ASSERT_FALSE(faults.ok());
        EXPECT_NE(faults.error().message.find("expected K:N"), std::string::npos);
    }
    // A fault in seconds is never at the self-check, whatever its number.
    const auto timed = parse_card_faults("0:0s:lost");
    ASSERT_TRUE(timed.ok());
    EXPECT_FALSE(timed.value().front().at_self_check());
    EXPECT_EQ(timed.value().front().after_seconds, std::optional<std::uint64_t>(0));
}

// Every kind of the table reads back as its own point, and the message of a text that is none
// names them all.
TEST(CardFault, EveryKindOfTheTableIsReadByItsName) {
    std::set<gpu::FailurePoint> points;
    for (const gpu::FaultKind& kind : gpu::FAULT_KINDS) {
        SCOPED_TRACE(kind.name);
        EXPECT_NE(kind.point, gpu::FailurePoint::none);
        EXPECT_TRUE(points.insert(kind.point).second) << "two names for one kind";
        const auto faults = parse_card_faults("2:7:" + std::string(kind.name) + ":1");
        ASSERT_TRUE(faults.ok()) << faults.error().message;
        EXPECT_EQ(faults.value().front().point, kind.point);
        const auto refused = parse_card_faults("2:7:" + std::string(kind.name) + "x");
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().message.find(std::string(kind.name)), std::string::npos)
            << refused.error().message;
    }
    EXPECT_FALSE(parse_card_faults("2:7:none").ok());
    EXPECT_FALSE(parse_card_faults("2:7:wait").ok());
}

// The recovery waits: one for every card first, then any for single cards.
TEST(RecoveryWaits, EveryCardsAndSingleCardsWaits) {
    using std::chrono::milliseconds;
    struct Case {
        const char* text;
        bool valid;
        std::optional<milliseconds> card0, card2;
    };
    const Case cases[] = {
        {"0", true, milliseconds(0), milliseconds(0)},
        {"1500", true, milliseconds(1500), milliseconds(1500)},
        {"0,2:600000", true, milliseconds(0), milliseconds(600000)},
        {"2:600000", true, std::nullopt, milliseconds(600000)},
        {"2:5,0:7", true, milliseconds(7), milliseconds(5)},
        {"", false, {}, {}},
        {"2:5,0", false, {}, {}},  // every card's wait comes first
        {"0,0", false, {}, {}},
        {"1:", false, {}, {}},
        {"1:2:3", false, {}, {}},
        {"-1", false, {}, {}},
        {"0,", false, {}, {}},
        {"x", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto waits = parse_recovery_waits(c.text);
        ASSERT_EQ(waits.ok(), c.valid);
        if (!c.valid) {
            EXPECT_NE(waits.error().message.find("expected MS"), std::string::npos);
            continue;
        }
        EXPECT_EQ(waits.value().for_card(0), c.card0);
        EXPECT_EQ(waits.value().for_card(2), c.card2);
    }
}

// A list: each card's faults in order; only a card's first may be at its self-check.
TEST(CardFault, AListGivesEachCardItsFaultsInOrder) {
    const auto faults = parse_card_faults("1:0:hang,0:40:lost,1:7:stuck:2,0:9:hang");
    ASSERT_TRUE(faults.ok()) << faults.error().message;
    const auto check_fault = self_check_fault(faults.value(), 1);
    ASSERT_TRUE(check_fault);
    EXPECT_EQ(check_fault->point, gpu::FailurePoint::hang);
    EXPECT_FALSE(self_check_fault(faults.value(), 0));
    EXPECT_FALSE(self_check_fault(faults.value(), 2));
    const std::deque<CardFault> card0 = mining_faults(faults.value(), 0);
    ASSERT_EQ(card0.size(), 2u);
    EXPECT_EQ(card0[0].after_batches, 40u);
    EXPECT_EQ(card0[1].point, gpu::FailurePoint::hang);
    const std::deque<CardFault> card1 = mining_faults(faults.value(), 1);
    ASSERT_EQ(card1.size(), 1u);
    EXPECT_EQ(card1[0].failing_openings, 2u);

    const auto late_self_check = parse_card_faults("0:40,0:0:hang");
    ASSERT_FALSE(late_self_check.ok());
    EXPECT_NE(late_self_check.error().message.find("first fault"), std::string::npos);
}

TEST(SensorTestSetting, AddressesByCardIndex) {
    using Addresses = std::vector<std::string>;
    struct Case {
        const char* addresses;
        Addresses expected;
    };
    const Case cases[] = {
        {"", {}},
        {"0000:03:00.0", {"0000:03:00.0"}},
        {",0000:04:00.0", {"", "0000:04:00.0"}},
        {"0000:03:00.0,", {"0000:03:00.0", ""}},
        {"0000:03:00.0,,0000:c1:00.1", {"0000:03:00.0", "", "0000:c1:00.1"}},
    };
    for (const Case& c : cases) {
        const auto setting = parse_sensor_setting("/tmp/fixture", c.addresses);
        ASSERT_TRUE(setting.ok()) << c.addresses;
        EXPECT_EQ(setting.value().sysfs_root, "/tmp/fixture");
        EXPECT_EQ(setting.value().pci_addresses, c.expected) << c.addresses;
    }
    EXPECT_FALSE(parse_sensor_setting("/tmp/fixture", "../../etc,").ok());
    EXPECT_FALSE(parse_sensor_setting("/tmp/fixture", "0000:03:00").ok());
    EXPECT_FALSE(parse_sensor_setting("", "0000:03:00.0").ok());
}

// The last line of a stopped miner: how long it ran, its shares and its mean rate.
TEST(FinalSummary, UptimeTotalsAndMeanRate) {
    struct Case {
        double uptime;
        int signal_number;
        std::uint64_t nonces_a, nonces_b;
        const char* expected;
    };
    const Case cases[] = {
        {12.34, SIGINT, 0, 0,
         "stopping on SIGINT after 12.3 s: 1,234 shares submitted, 1,230 accepted, 3 rejected, "
         "5 without a verdict, 7 dropped while disconnected; mean rate 0.00 MH/s"},
        {125.0, SIGTERM, 2'000'000'000, 500'000'000,
         "stopping on SIGTERM after 2 min 5 s: 1,234 shares submitted, 1,230 accepted, "
         "3 rejected, 5 without a verdict, 7 dropped while disconnected; mean rate 20.00 MH/s"},
        {7'512.9, SIGTERM, 160'287'000'000, 0,
         "stopping on SIGTERM after 2 h 5 min 12 s: 1,234 shares submitted, 1,230 accepted, "
         "3 rejected, 5 without a verdict, 7 dropped while disconnected; mean rate 21.33 MH/s"},
        {3 * 86400.0 + 7'500, SIGTERM, 0, 0,
         "stopping on SIGTERM after 3 d 2 h 5 min: 1,234 shares submitted, 1,230 accepted, "
         "3 rejected, 5 without a verdict, 7 dropped while disconnected; mean rate 0.00 MH/s"},
        {59.96, SIGHUP, 599'600'000, 0,  // a closed terminal
         "stopping on SIGHUP after 60.0 s: 1,234 shares submitted, 1,230 accepted, 3 rejected, "
         "5 without a verdict, 7 dropped while disconnected; mean rate 10.00 MH/s"},
        {0.0, SIGINT, 5, 0,  // stopped at once: no rate over no time
         "stopping on SIGINT after 0.0 s: 1,234 shares submitted, 1,230 accepted, 3 rejected, "
         "5 without a verdict, 7 dropped while disconnected; mean rate 0.00 MH/s"},
    };
    for (const Case& c : cases) {
        StatusSnapshot s;
        s.uptime_seconds = c.uptime;
        s.submitted = 1'234;
        s.accepted = 1'230;
        s.rejected = 3;
        s.dropped = 7;
        s.unanswered = 2;  // still waiting at the stop: one sent, one whose line was going out
        s.unanswered_sent = 1;
        s.lost_unanswered = 4;
        s.cards.resize(2);
        s.cards[0].counts[CardCounter::nonces] = c.nonces_a;
        s.cards[1].counts[CardCounter::nonces] = c.nonces_b;
        EXPECT_EQ(format_final_summary(s, c.signal_number), c.expected);
    }
}

}  // namespace
}  // namespace vl
