#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gpu/kernel_device.h"
#include "lib/gpu_miner.h"
#include "mining/batch_device.h"
#include "model/result.h"

// Faults that the end-to-end tests inject into one card of the loopback build, to watch the
// program lose a card or skip one that hangs. The production build never asks for one.
namespace vl {

struct CardFault {
    std::size_t card = 0;             // position in bring-up order, from 0
    std::uint64_t after_batches = 0;  // 0: the card's self-check fails
    gpu::FailurePoint point = gpu::FailurePoint::wait;
};

// "K:N", "K:N:lost" or "K:N:hang": card K fails after N batches (at its self-check when N is
// 0), lost (the device reports VK_ERROR_DEVICE_LOST) or hung (its work never completes).
Result<CardFault> parse_card_fault(std::string_view text);

// The fault a test asked for: in the loopback build the variable VL_TEST_FAIL_CARD (a bad value
// is reported on standard error and ignored); in the production build always none.
std::optional<CardFault> requested_card_fault();

// A card that runs `after_batches` batches normally and then fails as the fault says.
class FaultyCard final : public BatchDevice {
  public:
    FaultyCard(GpuMiner miner, const CardFault& fault) : miner_(std::move(miner)), fault_(fault) {}

    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters) override {
        if (batches_++ == fault_.after_batches) miner_.simulate_failure(fault_.point);
        return miner_.run_batch(header, zero_bits, base_nonce, threads, iters);
    }

  private:
    GpuMiner miner_;
    CardFault fault_;
    std::uint64_t batches_ = 0;
};

}  // namespace vl
