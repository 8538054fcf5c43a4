#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "gpu/adapter_selection.h"
#include "lib/gpu_miner.h"
#include "mining/mining_card.h"

namespace vl {

// A real card, found again by its identity when it is reopened, and opened again with the
// options it was first opened with.
class GpuMiningCard : public MiningCard {
  public:
    GpuMiningCard(GpuMiner card, CardIdentity identity, CardOptions options = {})
        : card_(std::move(card)), identity_(std::move(identity)), options_(std::move(options)) {}

    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters) override;
    std::chrono::nanoseconds batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                         std::uint32_t iters) const override;
    void release() override;
    Result<void> reopen() override;
    std::size_t devices_left_behind() const override { return left_behind_; }
    void note_call_bounds_in(std::atomic<std::int64_t>& until_ns) override;

    // What the card is opened with, every time (its clock included).
    const CardOptions& options() const { return options_; }

  private:
    std::optional<GpuMiner> card_;  // empty between release and a successful reopen
    CardIdentity identity_;
    CardOptions options_;
    std::atomic<std::int64_t>* bound_note_ = nullptr;
    std::size_t left_behind_ = 0;
};

}  // namespace vl
