#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "health/pause_gate.h"
#include "mining/mining_card.h"
#include "mining/card_geometry.h"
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

    // After a failure: the wait before each attempt to open the card again (empty:
    // recovery_wait, recovery.h). The thread makes its waits, and times its batches, on the
    // status's clock (MinerStatus::clock).
    std::function<std::chrono::milliseconds(std::size_t attempt)> recovery_waits = {};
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

// The body of one card's mining thread: mines whatever job the slot holds, counts its work and
// its card's state in the status, re-checks every nonce the card reports against the current
// job and submits the good ones. A batch that fails takes the card into recovery: it is let go,
// opened again after a wait and checked, and mines on in its window; after too many devices
// left behind it is lost for good. Returns only then (after logging it) or, in tests, when
// keep_running turns false.
void run_mining_loop(MiningCard& card, const JobSlot& jobs, MinerStatus& status,
                     const MiningThreadArgs& args, const SubmitShare& submit,
                     const std::atomic<bool>* keep_running = nullptr);

}  // namespace vl
