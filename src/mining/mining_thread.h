#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "health/pause_gate.h"
#include "mining/card_geometry.h"
#include "mining/mining_card.h"
#include "mining/recovery.h"
#include "model/job_slot.h"
#include "model/miner_status.h"

namespace vl {

// Hands a verified nonce to share submission: card index, nonce, id of the job it belongs to
// and the pool connection that job came on (PoolJob::connection).
using SubmitShare = std::function<void(std::uint64_t card_index, std::uint64_t nonce,
                                       const std::string& job_id, std::uint64_t connection)>;

struct MiningThreadArgs {
    std::uint64_t card_index = 0;
    std::uint32_t threads = 0;  // GPU threads per batch, normalised
    std::uint32_t iters = 1;    // nonces per GPU thread per batch, normalised
    // Closed while the card is too hot; the loop then waits between batches. None: never.
    health::PauseGate* pause = nullptr;
    // When set, the user gave no geometry: the card chooses its own (geometry_tuner.h) and
    // threads and iters are not used.
    std::optional<DeviceShape> automatic = std::nullopt;
    TunerSettings tuning = {};

    // After a failure: the waits before the attempts to open the card again. The thread makes
    // its waits, and times its batches, on the status's clock (MinerStatus::clock).
    RecoverySchedule recovery = RECOVERY_SCHEDULE;
    // Called once the card is lost for good, before the thread ends.
    std::function<void()> on_lost = {};
};

// How long an idle card waits before looking for a job again.
inline constexpr int JOB_POLL_MILLISECONDS = 50;

// Each card owns a window of 2^40 nonces above the pool's base nonce.
constexpr std::uint64_t nonce_offset_of(std::uint64_t card_index) {
    return card_index << 40;
}

// How far a batch from `start` moved the card through its window: the whole batch, or, when it
// found a nonce, up to and including that nonce, since the next batch starts right after it and
// the card stopped early. Counting whole batches would report many times the real rate when
// shares are frequent.
std::uint64_t nonces_covered(const BatchOutcome& outcome, std::uint64_t start,
                             std::uint64_t nonces_per_dispatch);

// One card's mining thread, a step at a time: it mines whatever job the slot holds, counts its
// work and its card's state in the status, re-checks every nonce the card reports against the
// current job and submits the good ones. A batch that fails takes the card into recovery: it is
// let go, opened again after a wait and checked, and mines on in its window; after too many
// devices left behind it is lost for good.
class MiningLoop {
  public:
    // Shows the card's first geometry in the status and says that its thread is up. The card,
    // the job slot and the status outlive the loop.
    MiningLoop(MiningCard& card, const JobSlot& jobs, MinerStatus& status, MiningThreadArgs args,
               SubmitShare submit);
    MiningLoop(const MiningLoop&) = delete;
    MiningLoop& operator=(const MiningLoop&) = delete;

    // One step: while the card mines, a look for the job (after waiting while the card is
    // paused or the slot is empty) and one batch of it; while it recovers, the wait before the
    // next attempt to open it again and that attempt. False once the card is lost for good
    // (said, and `on_lost` called): the thread's end, after which it takes no more steps.
    bool step();

  private:
    bool mine();
    void take_outcome(const BatchOutcome& outcome, std::uint64_t start, std::uint64_t nonces);
    bool begin_recovery(const Error& failure);
    bool attempt_reopening();
    bool lost_for_good(const std::string& line);

    // While the card recovers: the attempt to come (from 0) and the wait before it.
    struct Recovery {
        std::size_t attempt = 0;
        std::chrono::milliseconds wait{0};
    };

    MiningCard& card_;
    const JobSlot& jobs_;
    MinerStatus& status_;
    const MiningThreadArgs args_;
    const SubmitShare submit_;
    const Clock& clock_;      // the status's
    CardCounters& counters_;  // the card's, in the status
    CardGeometry geometry_;
    std::string mined_job_id_;
    std::uint64_t next_nonce_ = 0;
    std::optional<Recovery> recovering_;
};

// The body of one card's mining thread: the loop's steps until the card is lost for good.
void run_mining_loop(MiningCard& card, const JobSlot& jobs, MinerStatus& status,
                     const MiningThreadArgs& args, const SubmitShare& submit);

}  // namespace vl
