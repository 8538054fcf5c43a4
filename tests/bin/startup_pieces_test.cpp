#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "bin/vl-gpu-miner/banner.h"
#include "bin/vl-gpu-miner/card_faults.h"
#include "bin/vl-gpu-miner/test_sensors.h"
#include "bin/vl-gpu-miner/supervision.h"
#include "support/expected_agent.h"

namespace vl {
namespace {

TEST(Banner, LineByLine) {
    MinerConfig config;
    config.wallet = "0123456789abcdef0123456789abcdef01234567";
    config.rig = "rig7";
    config.pool_host = "pool.vlm.test";
    config.pool_port = 3333;
    config.threads = 65536;
    config.iters = 8;
    config.geometry_given = true;
    config.worker = "0123456789abcdef0123456789abcdef01234567.rig7";
    config.devfee_worker = "ffffffffffffffffffffffffffffffffffffffff.devfee";
    config.host = "ignored.example";  // only used by the pool lock
    const std::string separator(56, '=');
    EXPECT_EQ(format_banner(config, {"llvmpipe (Vulkan)", "other card (Vulkan)"}),
              separator + "\n" +
                  "  " + std::string(test::EXPECTED_AGENT) + "  GPU stratum miner\n"
                  "  GPUs    : 2 card(s)\n"
                  "     [gpu0] llvmpipe (Vulkan)\n"
                  "     [gpu1] other card (Vulkan)\n"
                  "  pool    : pool.vlm.test:3333\n"
                  "  wallet  : 0123456789abcdef0123456789abcdef01234567\n"
                  "  worker  : 0123456789abcdef0123456789abcdef01234567.rig7\n"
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
    MinerStatus status("w", "d", {"c"});
    std::vector<std::uint64_t> waits;
    int sessions = 0;
    run_connection_loop(
        link, status,
        [&] {
            ++sessions;
            // Every session leaves a connection behind; the loop must drop it.
            link.store_writer(FileDescriptor(::dup(0)));
            return std::string("connect: refused");
        },
        [&](std::uint64_t seconds) {
            EXPECT_FALSE(link.has_writer()) << "the writer is emptied before the wait";
            EXPECT_EQ(status.pool().last_error, "connect: refused");
            waits.push_back(seconds);
        },
        7);
    EXPECT_EQ(sessions, 7);
    EXPECT_EQ(waits, (std::vector<std::uint64_t>{2, 4, 8, 16, 30, 30, 30}));
}

TEST(ConnectionLoop, DelayTable) {
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {
        {2, 4}, {4, 8}, {8, 16}, {16, 30}, {30, 30}, {15, 30}, {14, 28}, {~std::uint64_t{0}, 30}};
    for (const auto& [from, to] : cases) EXPECT_EQ(next_reconnect_delay(from), to) << from;
}

TEST(CardFault, ReadsCardBatchesAndKind) {
    struct Case {
        const char* text;
        bool valid;
        std::size_t card;
        std::uint64_t after_batches;
        gpu::FailurePoint point;
    };
    const Case cases[] = {
        {"1:20", true, 1, 20, gpu::FailurePoint::wait},
        {"1:20:lost", true, 1, 20, gpu::FailurePoint::wait},
        {"0:0:hang", true, 0, 0, gpu::FailurePoint::hang},
        {"11:18446744073709551615:hang", true, 11, ~std::uint64_t{0}, gpu::FailurePoint::hang},
        {"", false, 0, 0, {}},
        {"1", false, 0, 0, {}},
        {"1:", false, 0, 0, {}},
        {":3", false, 0, 0, {}},
        {"1:3:", false, 0, 0, {}},
        {"1:3:slow", false, 0, 0, {}},
        {"-1:3", false, 0, 0, {}},
        {"1:+3", false, 0, 0, {}},
        {"1:3:hang:4", false, 0, 0, {}},
        {"1:18446744073709551616", false, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto fault = parse_card_fault(c.text);
        ASSERT_EQ(fault.ok(), c.valid);
        if (!c.valid) {
            EXPECT_NE(fault.error().message.find("expected K:N"), std::string::npos);
            continue;
        }
        EXPECT_EQ(fault.value().card, c.card);
        EXPECT_EQ(fault.value().after_batches, c.after_batches);
        EXPECT_EQ(fault.value().point, c.point);
    }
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

}  // namespace
}  // namespace vl
