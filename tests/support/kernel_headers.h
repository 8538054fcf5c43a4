#pragma once

// Headers and CPU answers for the kernel tests: every result a card reports is checked against
// the CPU's BLAKE3 of the same header.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/mining_header.h"

namespace vl::test {

// A header whose bytes follow from the seed; its own nonce field holds junk that the kernel
// must ignore.
inline MiningHeader seeded_header(std::uint64_t seed) {
    MiningHeader header;
    std::uint64_t x = seed * 0x9E37'79B9'7F4A'7C15ull + 1;
    for (auto& byte : header.bytes) {
        x ^= x >> 29;
        x *= 0xBF58'476D'1CE4'E5B9ull;
        x ^= x >> 32;
        byte = static_cast<std::uint8_t>(x >> 56);
    }
    return header;
}

inline MiningHeader with_nonce(MiningHeader header, std::uint64_t nonce) {
    for (std::size_t i = 0; i < 8; ++i) {
        header.bytes[NONCE_OFFSET_IN_HEADER + i] = static_cast<std::uint8_t>(nonce >> (8 * i));
    }
    return header;
}

inline std::uint32_t cpu_zero_bits(const MiningHeader& header, std::uint64_t nonce) {
    return leading_zero_bits(pow_hash(with_nonce(header, nonce)));
}

// The first nonce of [base, base + count) (modulo 2^64) with at least zero_bits leading zero
// bits, on the CPU.
inline std::optional<std::uint64_t> cpu_first(const MiningHeader& header, std::uint64_t base,
                                              std::uint64_t count, std::uint32_t zero_bits) {
    for (std::uint64_t i = 0; i < count; ++i) {
        if (cpu_zero_bits(header, base + i) >= zero_bits) return base + i;
    }
    return std::nullopt;
}

}  // namespace vl::test
