#include "loop_rate.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "model/job_slot.h"
#include "model/miner_status.h"
#include "quiet_stdout.h"

namespace vl::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t NEVER_FOUND_ZERO_BITS = 255;

// The card under the loop, noting when each batch ended, its nonces and its duration.
class CountingCard final : public OneShotCard {
  public:
    struct Batch {
        Clock::time_point end;
        double seconds;
        std::uint32_t threads;
        std::uint32_t iters;
    };

    explicit CountingCard(GpuMiner& card) : card_(card) {}

    std::chrono::nanoseconds batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                         std::uint32_t iters) const override {
        return card_.batch_bound(zero_bits, threads, iters);
    }

    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters) override {
        const auto start = Clock::now();
        auto outcome = card_.run_batch(header, zero_bits, base_nonce, threads, iters);
        const auto end = Clock::now();
        const std::lock_guard lock(mutex_);
        batches_.push_back(
            {end, std::chrono::duration<double>(end - start).count(), threads, iters});
        if (!outcome) failed_ = true;
        return outcome;
    }

    std::vector<Batch> batches() {
        const std::lock_guard lock(mutex_);
        return batches_;
    }
    bool failed() {
        const std::lock_guard lock(mutex_);
        return failed_;
    }

  private:
    GpuMiner& card_;
    std::mutex mutex_;
    std::vector<Batch> batches_;  // guarded by mutex_
    bool failed_ = false;         // guarded by mutex_
};

// Whole batches from the first that ended after `from` to the last that ended by `to` (or by
// `stopped`, when the loop ran past it waiting for batches to end).
std::optional<LoopRate> rate_in_window(const std::vector<CountingCard::Batch>& batches,
                                       Clock::time_point from, Clock::time_point to) {
    std::optional<Clock::time_point> first_end;
    Clock::time_point last_end{};
    double nonces = 0;
    std::vector<double> durations;
    LoopRate out;
    for (const auto& b : batches) {
        if (b.end < from || b.end > to) continue;
        if (!first_end) {
            first_end = b.end;  // the window starts where this batch ended
            continue;
        }
        nonces += static_cast<double>(std::uint64_t{b.threads} * b.iters);
        last_end = b.end;
        durations.push_back(b.seconds);
        out.threads = b.threads;
        out.iters = b.iters;
    }
    if (durations.empty()) {
        std::fprintf(stderr, "loop_rate: %zu batches, none in the window\n", batches.size());
        return std::nullopt;
    }
    out.rate = nonces / std::chrono::duration<double>(last_end - *first_end).count();
    std::sort(durations.begin(), durations.end());
    out.batch_seconds = durations[durations.size() / 2];
    return out;
}

// Until `to`, and then until three batches have ended after `from` (on a loaded machine a large
// batch can outlast the window) or one failed; gives when it stopped waiting.
Clock::time_point wait_for_the_window(CountingCard& counting, Clock::time_point from,
                                      Clock::time_point to) {
    std::this_thread::sleep_until(to);
    for (;;) {
        const auto batches = counting.batches();
        const auto ended =
            std::count_if(batches.begin(), batches.end(),
                          [&](const CountingCard::Batch& b) { return b.end >= from; });
        if (ended >= 3 || counting.failed()) return Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

std::optional<LoopRate> loop_rate(GpuMiner& card, const MiningThreadArgs& args, double warm_up,
                                  double seconds) {
    CountingCard counting(card);
    JobSlot jobs;
    MinerStatus status("bench.rig", "bench.devfee", {std::string(card.device_name())});
    PoolJob job;
    job.job_id = "loop";
    job.zero_bits = NEVER_FOUND_ZERO_BITS;
    jobs.replace_job(job);
    std::atomic<bool> keep_running{true};
    std::optional<QuietStdout> quiet(std::in_place);
    MiningThreadArgs loop_args = args;
    loop_args.card_index = 0;
    std::thread miner([&] {
        MiningLoop mining(counting, jobs, status, loop_args,
                          [](std::uint64_t, std::uint64_t, const std::string&, std::uint64_t) {});
        while (keep_running && mining.step()) {
        }
    });
    const auto from = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(warm_up));
    const auto to =
        from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const Clock::time_point stopped = wait_for_the_window(counting, from, to);
    keep_running = false;
    miner.join();
    quiet.reset();
    if (counting.failed()) {
        std::fprintf(stderr, "loop_rate: a batch failed\n");
        return std::nullopt;
    }
    return rate_in_window(counting.batches(), from, std::max(to, stopped));
}

}  // namespace vl::bench
