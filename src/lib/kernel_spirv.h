#pragma once

#include <cstdint>
#include <span>

namespace vl {
// The proof-of-work kernel (blake3_pow.comp) as SPIR-V, compiled when the program was built.
std::span<const std::uint32_t> blake3_pow_spirv();
// The same kernel with 16-bit integer types (capability Int16): for devices with shaderInt16.
std::span<const std::uint32_t> blake3_pow_int16_spirv();
// The same kernel rotating through 64-bit shifts (capability Int64): for NVIDIA's cards.
std::span<const std::uint32_t> blake3_pow_wide_rotations_spirv();
// The same with its additions as multiply-adds too: for NVIDIA's Turing, Ampere and Ada.
std::span<const std::uint32_t> blake3_pow_multiply_adds_spirv();
}  // namespace vl
