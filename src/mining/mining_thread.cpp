#include "mining/mining_thread.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "base/console.h"
#include "base/free_memory.h"
#include "base/number_text.h"
#include "lib/batch_deadline.h"
#include "mining/card_geometry.h"
#include "mining/recovery.h"

namespace vl {
namespace {

std::string gpu_prefix(std::uint64_t card_index) {
    return "[gpu" + std::to_string(card_index) + "] ";
}

std::string start_line(const MinerStatus& status, const MiningThreadArgs& args,
                       const Geometry& geometry) {
    char offset[32];  // "{:#x}": lower-case hex with a 0x prefix, also for zero
    std::snprintf(offset, sizeof offset, "0x%llx",
                  static_cast<unsigned long long>(nonce_offset_of(args.card_index)));
    return gpu_prefix(args.card_index) + "mining thread up (" +
           status.card_labels.at(args.card_index) + "): " + std::to_string(geometry.threads) +
           " threads x " + std::to_string(geometry.iters) +
           " iters = " + std::to_string(geometry.nonces()) + " nonces/dispatch, nonce_offset=+" +
           offset;
}

// "10 s", "0.5 s".
std::string wait_text(std::chrono::milliseconds wait) {
    if (wait.count() % 1000 == 0) return std::to_string(wait.count() / 1000) + " s";
    return fixed(static_cast<double>(wait.count()) / 1000.0, 1) + " s";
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

// While the thread is inside a call into the driver, the time by which it must be back.
class DriverCall {
  public:
    DriverCall(CardCounters& counters, const Clock& clock, std::chrono::nanoseconds bound)
        : counters_(counters) {
        const std::chrono::nanoseconds until = clock.steady() + bound + DRIVER_CALL_GRACE;
        counters_.busy_until_ns.store(until.count());
    }
    DriverCall(const DriverCall&) = delete;
    DriverCall& operator=(const DriverCall&) = delete;
    ~DriverCall() { counters_.busy_until_ns.store(0); }

  private:
    CardCounters& counters_;
};

// What became of the card, as the first line of its recovery says: its device was lost, its
// work was not done by the deadline (the device may still be busy with it), or another failure.
std::string_view failure_words(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::gone:
            return "device lost: ";
        case ErrorKind::timed_out:
            return "device hung: ";
        case ErrorKind::other:
            break;
    }
    return "device failed: ";
}

// The job to mine next, or nullopt (to look again) after waiting while the card is paused or
// the pool has given no job yet. Between batches: a paused card keeps its job and position and
// counts nothing.
std::optional<PoolJob> job_to_mine(const JobSlot& jobs, const MiningThreadArgs& args,
                                   CardCounters& counters, const Clock& clock) {
    if (args.pause != nullptr && args.pause->paused()) {
        counters.state.store(CardState::paused);
        args.pause->wait_while_paused();
        return std::nullopt;
    }
    std::optional<PoolJob> job = jobs.copy_job();
    if (!job) {
        counters.state.store(CardState::ready);
        clock.sleep(std::chrono::milliseconds(JOB_POLL_MILLISECONDS));
    }
    return job;
}

// The next batch's geometry, shown in the status while the card chooses its own.
Geometry next_dispatch(CardGeometry& geometry, std::uint32_t zero_bits, CardCounters& counters) {
    const Geometry dispatch = geometry.next(zero_bits);
    if (geometry.automatic()) {
        counters[CardCounter::threads].store(dispatch.threads);
        counters[CardCounter::iters].store(dispatch.iters);
    }
    return dispatch;
}

// One batch of the job from `start`, with the card's thread marked busy in the driver until
// the batch's bound.
Result<BatchOutcome> run_bounded_batch(MiningCard& card, CardCounters& counters, const Clock& clock,
                                       const PoolJob& job, std::uint64_t start,
                                       const Geometry& dispatch) {
    const DriverCall call(counters, clock,
                          card.batch_bound(job.zero_bits, dispatch.threads, dispatch.iters));
    return card.run_batch(assemble_header(job.header_prefix, 0), job.zero_bits, start,
                          dispatch.threads, dispatch.iters);
}

}  // namespace

std::uint64_t nonces_covered(const BatchOutcome& outcome, std::uint64_t start,
                             std::uint64_t nonces_per_dispatch) {
    if (!outcome.found) return nonces_per_dispatch;
    const std::uint64_t offset = outcome.nonce - start;  // wraps like the nonces do
    return offset < nonces_per_dispatch ? offset + 1 : nonces_per_dispatch;
}

MiningLoop::MiningLoop(MiningCard& card, const JobSlot& jobs, MinerStatus& status,
                       MiningThreadArgs args, SubmitShare submit)
    : card_(card),
      jobs_(jobs),
      status_(status),
      args_(std::move(args)),
      submit_(std::move(submit)),
      clock_(status.clock()),
      counters_(status.card(args_.card_index)),
      geometry_(args_.automatic ? CardGeometry(*args_.automatic, args_.tuning, clock_)
                                : CardGeometry(args_.threads, args_.iters)) {
    card_.note_call_bounds_in(counters_.busy_until_ns);
    counters_[CardCounter::threads].store(geometry_.first().threads);
    counters_[CardCounter::iters].store(geometry_.first().iters);
    log_line(start_line(status_, args_, geometry_.first()));
}

bool MiningLoop::step() {
    return recovering_ ? attempt_reopening() : mine();
}

bool MiningLoop::mine() {
    const std::optional<PoolJob> job = job_to_mine(jobs_, args_, counters_, clock_);
    if (!job) return true;
    if (job->job_id != mined_job_id_) {
        mined_job_id_ = job->job_id;
        next_nonce_ = jobs_.base_nonce.load() + nonce_offset_of(args_.card_index);  // wraps
    }
    counters_.state.store(CardState::mining);
    const std::uint64_t start = next_nonce_;
    const Geometry dispatch = next_dispatch(geometry_, job->zero_bits, counters_);
    const Result<BatchOutcome> batch =
        run_bounded_batch(card_, counters_, clock_, *job, start, dispatch);
    // The card comes back in its own window: the job it mined goes on where it was.
    if (!batch) return begin_recovery(batch.error());
    take_outcome(batch.value(), start, dispatch.nonces());
    return true;
}

void MiningLoop::take_outcome(const BatchOutcome& outcome, std::uint64_t start,
                              std::uint64_t nonces) {
    const std::uint64_t covered = nonces_covered(outcome, start, nonces);
    counters_[CardCounter::nonces].fetch_add(covered);
    counters_[CardCounter::batches].fetch_add(1);
    if (const auto chosen = geometry_.finished(covered, outcome.found)) {
        log_line(gpu_prefix(args_.card_index) + "geometry: " + *chosen);
    }
    if (!outcome.found) {
        next_nonce_ = start + nonces;
        return;
    }
    if (const auto connection = passes_recheck(jobs_, mined_job_id_, outcome.nonce)) {
        submit_(args_.card_index, outcome.nonce, mined_job_id_, *connection);
    } else {
        status_.cpu_filtered.fetch_add(1);
    }
    // The rest of the batch after the find is covered by the batches that follow.
    next_nonce_ = outcome.nonce + 1;
}

bool MiningLoop::begin_recovery(const Error& failure) {
    const std::string reason = std::string(failure_words(failure.kind)) + failure.message;
    // The reason before the state: a reader of "recovering" finds it.
    status_.note_card_failed(args_.card_index, reason);
    counters_.state.store(CardState::recovering);
    counters_[CardCounter::failures].fetch_add(1);
    card_.release();
    const std::string line = gpu_prefix(args_.card_index) + reason;
    if (card_.devices_left_behind() >= MAX_DEVICES_LEFT_BEHIND) return lost_for_good(line);
    recovering_ = Recovery{0, args_.recovery.before(0)};
    log_line(line + " (opening it again in " + wait_text(recovering_->wait) + ")");
    return true;
}

bool MiningLoop::attempt_reopening() {
    const std::string gpu = gpu_prefix(args_.card_index);
    status_.note_next_attempt(args_.card_index, recovering_->wait);
    clock_.sleep(recovering_->wait);
    status_.note_attempt_started(args_.card_index);
    Result<void> reopened = [&] {
        const DriverCall call(counters_, clock_, REOPEN_BOUND);
        return card_.reopen();
    }();
    return_free_memory();  // what the driver's compiler left free
    if (reopened) {
        recovering_.reset();
        counters_[CardCounter::recoveries].fetch_add(1);
        log_line(gpu + "opened again (BLAKE3 self-check OK), mining on; recovery " +
                 std::to_string(counters_[CardCounter::recoveries].load()) + " after " +
                 std::to_string(counters_[CardCounter::failures].load()) + " failure(s)");
        return true;
    }
    status_.note_attempt_failed(args_.card_index, reopened.error().message);
    const std::string failed = gpu + "opening it again failed: " + reopened.error().message;
    if (card_.devices_left_behind() >= MAX_DEVICES_LEFT_BEHIND) return lost_for_good(failed);
    const std::size_t next = recovering_->attempt + 1;
    recovering_ = Recovery{next, args_.recovery.before(next)};
    log_line(failed + " (next attempt in " + wait_text(recovering_->wait) + ")");
    return true;
}

bool MiningLoop::lost_for_good(const std::string& line) {
    recovering_.reset();
    counters_.state.store(CardState::lost);
    log_line(line + " (card stopped: " + std::to_string(card_.devices_left_behind()) +
             " of its devices never finished their work)");
    if (args_.on_lost) args_.on_lost();
    return false;
}

void run_mining_loop(MiningCard& card, const JobSlot& jobs, MinerStatus& status,
                     const MiningThreadArgs& args, const SubmitShare& submit) {
    MiningLoop loop(card, jobs, status, args, submit);
    while (loop.step()) {
    }
}

}  // namespace vl
