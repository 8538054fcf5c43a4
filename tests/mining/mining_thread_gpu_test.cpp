// The mining loop on a real card: every nonce it hands to submission meets the job's target.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "base/free_memory.h"
#include "gpu/faults/fault_injector.h"
#include "gpu/faults/left_behind.h"
#include "gpu/kernel_device.h"
#include "mining/gpu_mining_card.h"
#include "mining/mining_shared.h"
#include "mining/mining_thread.h"
#include "mining/recovery.h"
#include "support/process_memory.h"
#include "support/sanitizers.h"
#include "support/test_card.h"
#include "support/test_clock.h"

namespace vl {
namespace {

TEST(MiningLoopOnCard, SubmitsOnlyNoncesThatMeetTheTarget) {
    auto opened = test::open_test_card();
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    GpuMiningCard card(std::move(opened).value(), test::test_card_identity());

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
        MiningLoop mining(card, shared.job, shared.status, {1, 4096, 4},
                          [&](std::uint64_t card_index, std::uint64_t nonce,
                              const std::string& job_id, std::uint64_t) {
                              EXPECT_EQ(card_index, 1u);
                              EXPECT_EQ(job_id, "gpu-job");
                              nonces.push_back(nonce);
                              if (nonces.size() >= 20) keep_running = false;
                          });
        while (keep_running && mining.step()) {
        }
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
    EXPECT_GT(shared.status.card(1)[CardCounter::nonces].load(), 0u);
}

// A real card whose every device submits and waits through the test's fault injector, opened
// again the same way after a failure.
struct FaultyTestCard {
    gpu::FaultInjector faults{real_clock()};  // the card's clock (CardOptions::clock)
    std::optional<GpuMiningCard> card;

    explicit FaultyTestCard(DeadlineSettings deadlines = {}) {
        CardOptions options;
        options.deadlines = deadlines;
        options.queue = faults.queue();
        auto opened = test::open_test_card(options);
        EXPECT_TRUE(opened.ok()) << opened.error().message;
        if (opened) card.emplace(std::move(opened).value(), test::test_card_identity(), options);
    }
};

PoolJob unreachable_job() {
    PoolJob job;
    job.job_id = "recovering";
    job.zero_bits = 256;  // nothing is ever found: every batch runs to its end
    return job;
}

// Short deadlines, so that a hung batch or self-check is given up within a test's patience.
constexpr DeadlineSettings SHORT_DEADLINES{std::chrono::milliseconds(300),
                                           std::chrono::milliseconds(300),
                                           std::chrono::nanoseconds(500), 20};

// The loop on a real card until `until` holds of the status or the card is lost for good;
// recovery waits are not slept but noted, on the clock of the status the run is given.
struct RecoveryRun {
    std::vector<std::chrono::milliseconds> waits;  // read once the loop's thread has ended
    std::atomic<bool> lost_for_good{false};        // set by the loop's thread, read while it runs
    test::TestClock clock;

    RecoveryRun() {
        clock.on_sleep = [this](std::chrono::milliseconds wait) { waits.push_back(wait); };
    }

    void run(MiningCard& card, test::MiningShared& shared,
             const std::function<bool(const MinerStatus&)>& until) {
        MiningThreadArgs args{0, 4096, 4};
        args.on_lost = [this] { lost_for_good = true; };
        std::atomic<bool> keep_running{true};
        std::thread miner([&] {
            MiningLoop mining(
                card, shared.job, shared.status, args,
                [](std::uint64_t, std::uint64_t, const std::string&, std::uint64_t) {});
            while (keep_running && mining.step()) {
            }
        });
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!lost_for_good && !until(shared.status) &&
               std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        keep_running = false;
        miner.join();
    }
};

// A lost device is let go; the card is found again by its identity, checked, and mines on.
TEST(MiningLoopOnCard, ALostCardIsOpenedAgainAndMinesOn) {
    FaultyTestCard faulty;
    ASSERT_TRUE(faulty.card);
    GpuMiningCard& card = *faulty.card;
    faulty.faults.fail_next_run(gpu::FailurePoint::lost);  // the first batch is lost
    RecoveryRun recovery;
    test::MiningShared shared({"card0 (Vulkan)"}, recovery.clock);
    shared.job.replace_job(unreachable_job());
    const std::size_t abandoned_before = gpu::count_devices_left_behind();

    std::uint64_t counted_at_recovery = 0;
    recovery.run(card, shared, [&](const MinerStatus& status) {
        if (status.card(0)[CardCounter::recoveries].load() == 1 && counted_at_recovery == 0) {
            counted_at_recovery = status.card(0)[CardCounter::nonces].load() + 1;
        }
        return counted_at_recovery != 0 &&
               status.card(0)[CardCounter::nonces].load() >= counted_at_recovery;
    });

    EXPECT_FALSE(recovery.lost_for_good);
    EXPECT_EQ(recovery.waits, std::vector<std::chrono::milliseconds>{std::chrono::seconds(10)});
    EXPECT_EQ(shared.status.card(0)[CardCounter::failures].load(), 1u);
    EXPECT_EQ(shared.status.card(0)[CardCounter::recoveries].load(), 1u);
    EXPECT_GT(shared.status.card(0)[CardCounter::nonces].load(),
              0u);  // it mined again after the recovery
    EXPECT_EQ(shared.status.card(0).state.load(), CardState::mining);
    EXPECT_EQ(card.devices_left_behind(), 0u);
    EXPECT_EQ(gpu::count_devices_left_behind(), abandoned_before);
}

// A batch that hangs is given up at its deadline. Its device is let go once its late work has
// finished, and the card comes back.
TEST(MiningLoopOnCard, AHungBatchWhoseWorkFinishesLateLeavesNothingBehind) {
    FaultyTestCard faulty(SHORT_DEADLINES);
    ASSERT_TRUE(faulty.card);
    GpuMiningCard& card = *faulty.card;
    faulty.faults.fail_next_run(gpu::FailurePoint::hang);
    RecoveryRun recovery;
    test::MiningShared shared({"card0 (Vulkan)"}, recovery.clock);
    shared.job.replace_job(unreachable_job());
    const std::size_t abandoned_before = gpu::count_devices_left_behind();

    recovery.run(card, shared, [](const MinerStatus& status) {
        return status.card(0)[CardCounter::recoveries].load() == 1 &&
               status.card(0)[CardCounter::nonces].load() > 0;
    });
    EXPECT_FALSE(recovery.lost_for_good);
    EXPECT_EQ(shared.status.card(0)[CardCounter::failures].load(), 1u);
    EXPECT_EQ(shared.status.card(0)[CardCounter::recoveries].load(), 1u);
    EXPECT_EQ(card.devices_left_behind(), 0u);
    EXPECT_EQ(gpu::count_devices_left_behind(), abandoned_before);
}

// Re-openings whose self-check never finishes, like the batch before them.
class StuckAtEveryOpening final : public MiningCard {
  public:
    StuckAtEveryOpening(GpuMiningCard& card, gpu::FaultInjector& faults)
        : card_(card), faults_(faults) {}
    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters) override {
        return card_.run_batch(header, zero_bits, base_nonce, threads, iters);
    }
    std::chrono::nanoseconds batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                         std::uint32_t iters) const override {
        return card_.batch_bound(zero_bits, threads, iters);
    }
    void release() override { card_.release(); }
    Result<void> reopen() override {
        faults_.fail_next_run(gpu::FailurePoint::stuck);  // the opening's self-check
        Result<void> reopened = card_.reopen();
        // Given up as hung, like the batch before it.
        EXPECT_FALSE(reopened.ok());
        if (!reopened) {
            EXPECT_EQ(reopened.error().kind, ErrorKind::timed_out) << reopened.error().message;
        }
        return reopened;
    }
    std::size_t devices_left_behind() const override { return card_.devices_left_behind(); }

  private:
    GpuMiningCard& card_;
    gpu::FaultInjector& faults_;
};

// A device whose work never finishes cannot be destroyed under it and is left behind; after
// MAX_DEVICES_LEFT_BEHIND of them the card is lost for good, with none destroyed under work.
TEST(MiningLoopOnCard, ACardStuckAgainAndAgainIsLostAtTheBoundOfDevicesLeftBehind) {
    FaultyTestCard faulty(SHORT_DEADLINES);
    ASSERT_TRUE(faulty.card);
    GpuMiningCard& card = *faulty.card;
    faulty.faults.fail_next_run(gpu::FailurePoint::stuck);
    StuckAtEveryOpening stuck(card, faulty.faults);
    RecoveryRun recovery;
    test::MiningShared shared({"card0 (Vulkan)"}, recovery.clock);
    shared.job.replace_job(unreachable_job());
    const std::size_t abandoned_before = gpu::count_devices_left_behind();

    recovery.run(stuck, shared, [](const MinerStatus&) { return false; });
    EXPECT_TRUE(recovery.lost_for_good);
    EXPECT_EQ(shared.status.card(0).state.load(), CardState::lost);
    EXPECT_EQ(card.devices_left_behind(), MAX_DEVICES_LEFT_BEHIND);
    EXPECT_EQ(gpu::count_devices_left_behind(), abandoned_before + MAX_DEVICES_LEFT_BEHIND);
    // The batch's device, then two re-openings: waits before each of them.
    EXPECT_EQ(recovery.waits, (std::vector<std::chrono::milliseconds>{std::chrono::seconds(10),
                                                                      std::chrono::seconds(30)}));
    EXPECT_EQ(shared.status.card(0)[CardCounter::failures].load(), 1u);
    EXPECT_EQ(shared.status.card(0)[CardCounter::recoveries].load(), 0u);
    EXPECT_EQ(shared.status.card(0)[CardCounter::nonces].load(), 0u);
    // Nothing was ever submitted on them: the test may destroy them now.
    gpu::destroy_devices_left_behind();
}

// The validation layer's log file, when its settings name one: the layer opens it again for
// every Vulkan instance and never closes it, so those descriptors are the layer's, not ours.
std::string validation_log_file() {
    const char* settings = std::getenv("VK_LAYER_SETTINGS_PATH");
    if (settings == nullptr || std::getenv("VK_INSTANCE_LAYERS") == nullptr) return {};
    std::ifstream in(settings);
    const std::string key = "khronos_validation.log_filename";
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        const auto value = line.find_first_not_of(" =", key.size());
        return value == std::string::npos ? std::string{} : line.substr(value);
    }
    return {};
}

std::size_t open_descriptors() {
    const std::string layer_log = validation_log_file();
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!layer_log.empty() && !error && target == layer_log) continue;
        ++n;
    }
    return n;
}

// Memory in use: what the allocator keeps free for later is given back first.
std::size_t resident_kilobytes() {
    malloc_trim(0);
    return test::resident_kilobytes(::getpid());
}

// Cards lost without hanging come back again and again without the process growing.
TEST(MiningLoopOnCard, TwentyRecoveriesLeaveDescriptorsAndMemoryWhereTheyWere) {
    // The program's allocator, set as the program sets it before its first thread: unbounded,
    // a busy machine with many processors gives each reopening's driver threads arenas of their
    // own, and resident memory climbs with every one until glibc's limit is reached.
    bound_allocator_arenas();
    hold_allocator_thresholds();
    FaultyTestCard faulty;
    ASSERT_TRUE(faulty.card);
    GpuMiningCard& card = *faulty.card;
    const MiningHeader header = assemble_header(HeaderPrefix{}, 0);
    const auto lose_and_recover = [&] {
        ASSERT_TRUE(card.run_batch(header, 256, 0, 4096, 4).ok());
        faulty.faults.fail_next_run(gpu::FailurePoint::lost);
        const Result<BatchOutcome> lost = card.run_batch(header, 256, 0, 4096, 4);
        ASSERT_FALSE(lost.ok());
        EXPECT_EQ(lost.error().kind, ErrorKind::gone) << lost.error().message;
        card.release();
        const Result<void> reopened = card.reopen();
        ASSERT_TRUE(reopened.ok()) << reopened.error().message;
    };
    // The driver's one-time allocations, and the allocator's pools growing to their working
    // size: on lavapipe resident memory grows by about 8 MB over the first 20 recoveries, then
    // stays within 2 MB (one device more costs about 11 MB). Under AddressSanitizer freed
    // memory waits in its quarantine, ThreadSanitizer keeps a history of the accesses, and under
    // the validation layer (VK_INSTANCE_LAYERS) every object leaves records of the layer's own:
    // resident memory says nothing there, descriptors do, and a few rounds show them.
    const bool memory_counts = !test::ANY_SANITIZER && std::getenv("VK_INSTANCE_LAYERS") == nullptr;
    const int WARM_UP = memory_counts ? 20 : 2;
    const int MEASURED = memory_counts ? 20 : 5;
    // Resident memory wanders by a megabyte or two from one recovery to the next: the median
    // of the last five of each stretch is compared.
    const auto recover_and_measure = [&](int rounds) {
        std::vector<std::size_t> last;
        for (int i = 0; i < rounds; ++i) {
            lose_and_recover();
            if (rounds - i <= 5) last.push_back(resident_kilobytes());
        }
        std::sort(last.begin(), last.end());
        return last.empty() ? 0 : last[last.size() / 2];
    };
    const std::size_t rss_before = recover_and_measure(WARM_UP);
    const std::size_t fds_before = open_descriptors();
    const std::size_t rss_after = recover_and_measure(MEASURED);
    const std::size_t fds_after = open_descriptors();
    std::cout << "[ measured ] " << MEASURED << " recoveries: descriptors " << fds_before << " -> "
              << fds_after << ", resident " << rss_before << " kB -> " << rss_after << " kB\n";
    EXPECT_EQ(fds_after, fds_before);
    if (memory_counts) {
        // Less than one device's worth over all of them: nothing of a recovery stays behind.
        EXPECT_LT(rss_after, rss_before + 8192)
            << "resident memory grew by " << rss_after - rss_before << " kB";
    }
    EXPECT_EQ(card.devices_left_behind(), 0u);
}

}  // namespace
}  // namespace vl
