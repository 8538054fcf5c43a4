#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The velmora proof-of-work object and the rules that the GPU kernel and the CPU re-check must
// apply alike.
namespace vl {

inline constexpr std::size_t HEADER_SIZE = 92;
inline constexpr std::size_t HEADER_PREFIX_SIZE = 84;  // the header without its nonce field
inline constexpr std::size_t NONCE_OFFSET_IN_HEADER = 44;
inline constexpr std::size_t HASH_SIZE = 32;

using HeaderPrefix = std::array<std::uint8_t, HEADER_PREFIX_SIZE>;
// 256-bit values (hashes, share targets): byte 0 is the most significant, never byte-swapped.
using Hash256 = std::array<std::uint8_t, HASH_SIZE>;

// index(4) previous_hash(32) timestamp(8) nonce(8) difficulty(8) merkle_root(32), all
// little-endian; only the nonce is interpreted.
struct MiningHeader {
    std::array<std::uint8_t, HEADER_SIZE> bytes{};
};

MiningHeader assemble_header(const HeaderPrefix& prefix, std::uint64_t nonce);

// BLAKE3 (unkeyed, 32-byte output) of the 92 header bytes.
Hash256 pow_hash(const MiningHeader& header);

// Leading zero bits in byte order, 0..256.
std::uint32_t leading_zero_bits(const Hash256& value);

// hash <= target as 256-bit numbers, byte 0 most significant.
bool meets_share_target(const Hash256& hash, const Hash256& target);

}  // namespace vl
