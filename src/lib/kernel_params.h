#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/dispatch_limits.h"
#include "model/mining_header.h"

// The blocks the host and the proof-of-work kernel exchange: the 128-byte parameter block the
// kernel reads and the 48-byte result block it writes. All words little-endian.
namespace vl {

inline constexpr std::size_t PARAMS_SIZE = 128;
inline constexpr std::size_t RESULT_SIZE = 48;
// zero_bits never reaches this value (at most 256); it asks the kernel for its raw hash.
inline constexpr std::uint32_t SELF_CHECK_ZERO_BITS = 0xFFFF'FFFF;

// Bytes 0..91 header, 92..95 zero, 96..103 base nonce (nonce_lo, nonce_hi), 104..107
// zero_bits, 108..111 threads, 112..115 iters, 116..127 zero.
using ParamsBlock = std::array<std::uint8_t, PARAMS_SIZE>;
// Bytes 0..3 found, 4..11 the recorded nonce, 12..15 unused, 16..47 the hash (self-check).
using ResultBlock = std::array<std::uint8_t, RESULT_SIZE>;

inline constexpr std::size_t PARAMS_NONCE_LO_OFFSET = 96;
inline constexpr std::size_t PARAMS_NONCE_HI_OFFSET = 100;
inline constexpr std::size_t PARAMS_ZERO_BITS_OFFSET = 104;
inline constexpr std::size_t PARAMS_THREADS_OFFSET = 108;
inline constexpr std::size_t PARAMS_ITERS_OFFSET = 112;
inline constexpr std::size_t RESULT_HASH_OFFSET = 16;

// What one batch found.
struct BatchOutcome {
    bool found = false;
    std::uint64_t nonce = 0;  // 0 when nothing was found
};

ParamsBlock make_params(const MiningHeader& header, std::uint32_t zero_bits,
                        std::uint64_t base_nonce, std::uint32_t threads, std::uint32_t iters);

// ceil(threads / 256) in 32 bits; 0 threads give 0 workgroups.
std::uint32_t workgroup_count(std::uint32_t threads);

std::uint32_t params_zero_bits(const ParamsBlock& params);

// threads x iters of the block: the nonces a dispatch of it tests (at most, with an early exit).
std::uint64_t params_nonces(const ParamsBlock& params);

// found = bytes 0..3 not zero; nonce = bytes 4..11.
BatchOutcome read_outcome(const ResultBlock& result);

// Bytes 16..47: the hash words as little-endian bytes, i.e. the BLAKE3 output as it is.
Hash256 read_hash(const ResultBlock& result);

}  // namespace vl
