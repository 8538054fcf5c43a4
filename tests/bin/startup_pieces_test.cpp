#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "bin/vl-gpu-miner/banner.h"
#include "bin/vl-gpu-miner/supervision.h"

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
    config.worker = "0123456789abcdef0123456789abcdef01234567.rig7";
    config.devfee_worker = "ffffffffffffffffffffffffffffffffffffffff.devfee";
    config.host = "ignored.example";  // only used by the pool lock
    const std::string separator(56, '=');
    EXPECT_EQ(format_banner(config, {"llvmpipe (Vulkan)", "other card (Vulkan)"}),
              separator + "\n" +
                  "  k7-gpu/1.1  GPU stratum miner\n"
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
}

TEST(ConnectionLoop, WaitsGrowToThirtyAndNeverReset) {
    MinerShared shared("w", "d", {"c"});
    std::vector<std::uint64_t> waits;
    int sessions = 0;
    run_connection_loop(
        shared,
        [&](MinerShared& s) {
            ++sessions;
            // Every session leaves a connection behind; the loop must drop it.
            s.store_writer(FileDescriptor(::dup(0)));
            return std::string("connect: refused");
        },
        [&](std::uint64_t seconds) {
            EXPECT_FALSE(shared.writer) << "the writer is emptied before the wait";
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

}  // namespace
}  // namespace vl
