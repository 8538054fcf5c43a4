#pragma once

#include <cstdint>
#include <string_view>

#include "lib/gpu_miner.h"
#include "lib/kernel_params.h"
#include "model/mining_header.h"
#include "base/result.h"

// Before a card may mine, its kernel hashes one fixed header and the result must equal the
// CPU's BLAKE3 of the same bytes.
namespace vl {

inline constexpr std::uint64_t SELF_CHECK_NONCE = 0x0123'4567'89AB'CDEF;
inline constexpr std::string_view SELF_CHECK_FAILED =
    "GPU BLAKE3 kernel disagrees with CPU (self-check failed)";

// Byte i = (37 i + 11) mod 256, then SELF_CHECK_NONCE in the nonce field.
MiningHeader self_check_header();

// The self-check header, base nonce SELF_CHECK_NONCE, zero_bits SELF_CHECK_ZERO_BITS, one
// thread, one iteration.
ParamsBlock self_check_params();

// Runs the kernel's self-check mode on one workgroup and compares the hash with pow_hash.
Result<void> self_check(GpuMiner& card);

}  // namespace vl
