#include "job_switch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "mining/mining_card.h"
#include "mining/mining_thread.h"
#include "model/job_slot.h"
#include "model/miner_status.h"
#include "quiet_stdout.h"

namespace vl::bench {
namespace {

using Clock = std::chrono::steady_clock;

// No hash has this many leading zero bits: every batch runs in full and nothing is submitted.
constexpr std::uint32_t NEVER_FOUND_ZERO_BITS = 255;
constexpr int WARM_UP_BATCHES = 3;

// The job a header belongs to: its number is stored in the first four header bytes.
std::uint32_t job_number(const MiningHeader& header) {
    return std::uint32_t{header.bytes[0]} | std::uint32_t{header.bytes[1]} << 8 |
           std::uint32_t{header.bytes[2]} << 16 | std::uint32_t{header.bytes[3]} << 24;
}

PoolJob numbered_job(std::uint32_t number) {
    PoolJob job;
    job.job_id = "switch-" + std::to_string(number);
    for (std::size_t i = 0; i < job.header_prefix.size(); ++i) {
        job.header_prefix[i] = static_cast<std::uint8_t>(i * 29 + 7);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        job.header_prefix[i] = static_cast<std::uint8_t>(number >> (8 * i));
    }
    job.share_target.fill(0);
    job.zero_bits = NEVER_FOUND_ZERO_BITS;
    return job;
}

// The card under the mining loop, noting when each batch starts and how long it takes.
class TimedCard final : public OneShotCard {
  public:
    explicit TimedCard(GpuMiner& card) : card_(card) {}
    std::chrono::nanoseconds batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                         std::uint32_t iters) const override {
        return card_.batch_bound(zero_bits, threads, iters);
    }

    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters) override {
        const auto start = Clock::now();
        {
            std::lock_guard lock(mutex_);
            first_start_.try_emplace(job_number(header), start);
        }
        changed_.notify_all();
        auto outcome = card_.run_batch(header, zero_bits, base_nonce, threads, iters);
        const auto end = Clock::now();
        {
            std::lock_guard lock(mutex_);
            batches_.emplace_back(start, end);
            durations_.push_back(std::chrono::duration<double>(end - start).count());
            if (!outcome) failure_ = outcome.error().message;
        }
        changed_.notify_all();
        return outcome;
    }

    // The start of the first batch on job `number`, once there is one; nothing if the card
    // failed first.
    std::optional<Clock::time_point> first_batch_of(std::uint32_t number) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return first_start_.count(number) != 0 || failure_; });
        if (failure_) return std::nullopt;
        return first_start_.at(number);
    }

    // Waits until `count` batches have completed (or the card failed); their median duration.
    std::optional<double> median_after(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return durations_.size() >= count || failure_; });
        if (failure_) return std::nullopt;
        std::vector<double> sorted = durations_;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }

    // The duration of the batch that was running at `moment`, once it has ended; nothing if
    // no batch was running then.
    std::optional<double> batch_running_at(Clock::time_point moment) {
        std::lock_guard lock(mutex_);
        for (const auto& [start, end] : batches_) {
            if (start <= moment && moment < end) {
                return std::chrono::duration<double>(end - start).count();
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> failure() {
        std::lock_guard lock(mutex_);
        return failure_;
    }

  private:
    GpuMiner& card_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::uint32_t, Clock::time_point> first_start_;                // guarded by mutex_
    std::vector<std::pair<Clock::time_point, Clock::time_point>> batches_;  // guarded by mutex_
    std::vector<double> durations_;                                         // guarded by mutex_
    std::optional<std::string> failure_;                                    // guarded by mutex_
};

}  // namespace

Result<JobSwitchLatency> measure_job_switches(GpuMiner& card, const MiningThreadArgs& args,
                                              int switches) {
    TimedCard timed(card);
    JobSlot jobs;
    MinerStatus status("bench.rig", "bench.devfee", {std::string(card.device_name())});
    jobs.replace_job(numbered_job(0));
    std::atomic<bool> keep_running{true};
    std::optional<QuietStdout> quiet(std::in_place);
    std::thread miner([&] {
        MiningLoop mining(timed, jobs, status, args,
                          [](std::uint64_t, std::uint64_t, const std::string&, std::uint64_t) {});
        while (keep_running && mining.step()) {
        }
    });

    JobSwitchLatency out;
    std::mt19937_64 random(0x5eed);
    const auto batch = timed.median_after(WARM_UP_BATCHES);
    for (int k = 1; batch && k <= switches; ++k) {
        const auto previous = timed.first_batch_of(static_cast<std::uint32_t>(k - 1));
        if (!previous) break;
        // A random moment within the next two batches, so that the stores fall anywhere in one.
        std::uniform_real_distribution<double> delay(0.0, 2.0 * *batch);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay(random)));
        const auto stored = Clock::now();
        jobs.replace_job(numbered_job(static_cast<std::uint32_t>(k)));
        const auto first = timed.first_batch_of(static_cast<std::uint32_t>(k));
        if (!first) break;
        // The batch running at the store has ended by the time the new job's batch starts.
        const double latency = std::chrono::duration<double>(*first - stored).count();
        out.in_batches.push_back(latency / timed.batch_running_at(stored).value_or(*batch));
    }
    keep_running = false;
    miner.join();
    quiet.reset();

    if (auto failure = timed.failure()) return Error{*failure};
    out.batch_seconds = timed.median_after(0).value_or(0.0);
    return out;
}

}  // namespace vl::bench
