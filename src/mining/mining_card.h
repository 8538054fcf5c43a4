#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "base/result.h"
#include "lib/kernel_params.h"
#include "mining/recovery.h"
#include "model/mining_header.h"

namespace vl {

// A card as its mining thread drives it: batches of threads x iters nonces from base_nonce over
// a header, and, once a batch has failed, letting go of the device and opening the card again.
class MiningCard {
  public:
    virtual ~MiningCard() = default;

    // What the batch found. An Error means the batch produced no outcome at all: the card
    // failed (lost, unreadable, past its deadline) and runs nothing more until reopened.
    virtual Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                           std::uint64_t base_nonce, std::uint32_t threads,
                                           std::uint32_t iters) = 0;

    // The longest such a batch may take before the card gives it up as hung.
    virtual std::chrono::nanoseconds batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                                 std::uint32_t iters) const = 0;

    // After a failed batch: lets go of the device (work still outstanding stays behind).
    virtual void release() = 0;

    // Opens the same card again and checks its kernel; the Error says why it could not.
    virtual Result<void> reopen() = 0;

    // Devices of this card that had to be left behind with work that never finished, when it
    // was released or when a re-opening's self-check never finished.
    virtual std::size_t devices_left_behind() const = 0;

    // Where the card notes, during each call into its driver, the time by which the call must
    // have returned (see GpuMiner::note_dispatch_bounds_in). A card that notes nothing leaves
    // it to the bound its thread notes for the whole batch (batch_bound).
    virtual void note_call_bounds_in(std::atomic<std::int64_t>& /*until_ns*/) {}
};

// A card that cannot be opened again: once a batch has failed it is gone for good (benchmarks
// and tests that drive a card of their own).
class OneShotCard : public MiningCard {
  public:
    void release() override {}
    Result<void> reopen() override { return Error{"this card cannot be opened again"}; }
    std::size_t devices_left_behind() const override { return MAX_DEVICES_LEFT_BEHIND; }
};

}  // namespace vl
