#pragma once

#include <cstdint>

#include "lib/gpu_miner.h"
#include "model/mining_header.h"
#include "model/result.h"

namespace vl {

// The one thing a mining thread needs from its card: run a batch of threads x iters nonces
// from base_nonce over a header and say what it found. An Error means the batch produced no
// outcome at all (the card is lost); a batch that finds nothing is an ordinary outcome.
class BatchDevice {
public:
    virtual ~BatchDevice() = default;
    virtual Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                           std::uint64_t base_nonce, std::uint32_t threads,
                                           std::uint32_t iters) = 0;
};

}  // namespace vl

namespace vl {

// A real card behind the batch interface.
class GpuBatchDevice final : public BatchDevice {
public:
    explicit GpuBatchDevice(GpuMiner miner) : miner_(std::move(miner)) {}
    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters) override {
        return miner_.run_batch(header, zero_bits, base_nonce, threads, iters);
    }

private:
    GpuMiner miner_;
};

}  // namespace vl
