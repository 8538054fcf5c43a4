// The mining loop on a real card: every nonce it hands to submission meets the job's target.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "mining/mining_thread.h"
#include "mining/mining_shared.h"
#include "support/test_card.h"

namespace vl {
namespace {

TEST(MiningLoopOnCard, SubmitsOnlyNoncesThatMeetTheTarget) {
    auto opened = test::open_test_card();
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    GpuBatchDevice card(std::move(opened).value());

    test::MiningShared shared({"card0 (Vulkan)", "card1 (Vulkan)"});
    PoolJob job;
    job.job_id = "gpu-job";
    for (std::size_t i = 0; i < job.header_prefix.size(); ++i) {
        job.header_prefix[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    // 10 leading zero bits, then 0x80 and zeros: the card's coarse test passes about twice as
    // many nonces as the exact one, so the CPU re-check has work to do.
    job.share_target[1] = 0x20;
    job.zero_bits = leading_zero_bits(job.share_target);
    shared.job.base_nonce = 0xFFFF'FF00;  // the card-1 window starts just below a 32-bit carry
    shared.job.replace_job(job);

    std::vector<std::uint64_t> nonces;
    std::atomic<bool> keep_running{true};
    std::thread miner([&] {
        run_mining_loop(
            card, shared.job, shared.status, {1, 4096, 4},
            [&](std::uint64_t card_index, std::uint64_t nonce, const std::string& job_id,
                std::uint64_t) {
                EXPECT_EQ(card_index, 1u);
                EXPECT_EQ(job_id, "gpu-job");
                nonces.push_back(nonce);
                if (nonces.size() >= 20) keep_running = false;
            },
            &keep_running);
    });
    miner.join();

    ASSERT_EQ(nonces.size(), 20u);
    const std::uint64_t window_start = 0xFFFF'FF00 + (std::uint64_t{1} << 40);
    for (std::size_t i = 0; i < nonces.size(); ++i) {
        EXPECT_GE(nonces[i], window_start);
        EXPECT_TRUE(meets_share_target(pow_hash(assemble_header(job.header_prefix, nonces[i])),
                                       job.share_target))
            << nonces[i];
        if (i > 0) {
            EXPECT_GT(nonces[i], nonces[i - 1]);
        }
    }
    EXPECT_GT(shared.status.hash_counts[1].load(), 0u);
}

TEST(MiningLoopOnCard, AHungCardStopsItsThreadAtTheDeadline) {
    auto opened = test::open_test_card();
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    GpuMiner miner = std::move(opened).value();
    miner.set_deadlines({std::chrono::seconds(10), std::chrono::milliseconds(300),
                         std::chrono::nanoseconds(500), 20});
    miner.simulate_failure(gpu::FailurePoint::hang);  // the first batch never completes
    std::optional<GpuBatchDevice> card(std::move(miner));

    test::MiningShared shared({"card0 (Vulkan)"});
    PoolJob job;
    job.job_id = "hung-job";
    job.zero_bits = 256;
    shared.job.replace_job(job);

    // Without a stop request the loop ends only when the card is given up.
    const auto started = std::chrono::steady_clock::now();
    run_mining_loop(*card, shared.job, shared.status, {0, 4096, 4},
                    [](std::uint64_t, std::uint64_t, const std::string&, std::uint64_t) { FAIL(); });
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ(shared.status.hash_counts[0].load(), 0u);  // the hung batch is not counted

    // The card's device is left behind, not destroyed under its work; the hook's real work
    // has finished, so the test may destroy it now.
    const std::size_t before = gpu::KernelDevice::abandoned_count();
    card.reset();
    EXPECT_EQ(gpu::KernelDevice::abandoned_count(), before + 1);
    gpu::KernelDevice::destroy_abandoned();
}

}  // namespace
}  // namespace vl
