#include "mining/mining_thread.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "base/console.h"
#include "mining/card_geometry.h"

namespace vl {
namespace {

std::string start_line(const MinerStatus& status, const MiningThreadArgs& args,
                       const Geometry& geometry) {
    char offset[32];  // "{:#x}": lower-case hex with a 0x prefix, also for zero
    std::snprintf(offset, sizeof offset, "0x%llx",
                  static_cast<unsigned long long>(nonce_offset_of(args.card_index)));
    const std::string gpu = "[gpu" + std::to_string(args.card_index) + "] ";
    return gpu + "mining thread up (" + status.card_labels.at(args.card_index) +
           "): " + std::to_string(geometry.threads) + " threads x " + std::to_string(geometry.iters) +
           " iters = " + std::to_string(geometry.nonces()) + " nonces/dispatch, nonce_offset=+" +
           offset;
}

// The reported nonce is checked against the job that is current now, not the one the batch
// ran on: a job that changed or vanished meanwhile makes the nonce worthless. Gives the
// connection of the job it passed against.
std::optional<std::uint64_t> passes_recheck(const JobSlot& jobs, const std::string& mined_job_id,
                                            std::uint64_t nonce) {
    const std::optional<PoolJob> current = jobs.copy_job();
    if (!current || current->job_id != mined_job_id) return std::nullopt;
    if (!meets_share_target(pow_hash(assemble_header(current->header_prefix, nonce)),
                            current->share_target)) {
        return std::nullopt;
    }
    return current->connection;
}

}  // namespace

std::uint64_t nonces_covered(const BatchOutcome& outcome, std::uint64_t start,
                             std::uint64_t nonces_per_dispatch) {
    if (!outcome.found) return nonces_per_dispatch;
    const std::uint64_t offset = outcome.nonce - start;  // wraps like the nonces do
    return offset < nonces_per_dispatch ? offset + 1 : nonces_per_dispatch;
}

void run_mining_loop(BatchDevice& card, const JobSlot& jobs, MinerStatus& status,
                     const MiningThreadArgs& args, const SubmitShare& submit,
                     const std::atomic<bool>* keep_running) {
    CardGeometry geometry = args.automatic
                                ? CardGeometry(*args.automatic, args.tuning, args.clock)
                                : CardGeometry(args.threads, args.iters);
    const std::uint64_t offset = nonce_offset_of(args.card_index);
    std::atomic<std::uint64_t>& hash_count = status.hash_counts[args.card_index];
    CardCounters& counters = status.card(args.card_index);
    counters.threads.store(geometry.first().threads);
    counters.iters.store(geometry.first().iters);
    log_line(start_line(status, args, geometry.first()));

    std::string mined_job_id;
    std::uint64_t next_nonce = 0;
    while (keep_running == nullptr || keep_running->load(std::memory_order_relaxed)) {
        if (args.pause != nullptr && args.pause->paused()) {
            // Between batches: the card keeps its job and position and counts nothing.
            counters.state.store(CardState::paused);
            args.pause->wait_while_paused();
            continue;
        }
        const std::optional<PoolJob> job = jobs.copy_job();
        if (!job) {
            counters.state.store(CardState::ready);
            std::this_thread::sleep_for(std::chrono::milliseconds(JOB_POLL_MILLISECONDS));
            continue;
        }
        if (job->job_id != mined_job_id) {
            mined_job_id = job->job_id;
            next_nonce = jobs.base_nonce.load() + offset;  // wraps modulo 2^64
        }

        counters.state.store(CardState::mining);
        const std::uint64_t start = next_nonce;
        const Geometry dispatch = geometry.next(job->zero_bits);
        const std::uint64_t nonces_per_dispatch = dispatch.nonces();
        if (geometry.automatic()) {
            counters.threads.store(dispatch.threads);
            counters.iters.store(dispatch.iters);
        }
        const Result<BatchOutcome> batch =
            card.run_batch(assemble_header(job->header_prefix, 0), job->zero_bits, start,
                           dispatch.threads, dispatch.iters);
        if (!batch) {
            counters.state.store(CardState::lost);
            log_line("[gpu" + std::to_string(args.card_index) +
                     "] device lost: " + batch.error().message + " (card stopped)");
            return;
        }
        const BatchOutcome& outcome = batch.value();
        const std::uint64_t covered = nonces_covered(outcome, start, nonces_per_dispatch);
        hash_count.fetch_add(covered);
        if (const auto chosen = geometry.finished(covered, outcome.found)) {
            log_line("[gpu" + std::to_string(args.card_index) + "] geometry: " + *chosen);
        }
        if (!outcome.found) {
            next_nonce = start + nonces_per_dispatch;
            continue;
        }
        if (const auto connection = passes_recheck(jobs, mined_job_id, outcome.nonce)) {
            submit(args.card_index, outcome.nonce, mined_job_id, *connection);
        } else {
            status.cpu_filtered.fetch_add(1);
        }
        // The rest of the batch after the find is covered by the batches that follow.
        next_nonce = outcome.nonce + 1;
    }
}

}  // namespace vl
