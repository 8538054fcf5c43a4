#pragma once

#include <cstdint>

// The shape of one GPU dispatch, shared by the command line that clamps it, the card check that
// asks a device for it and the kernel that runs it.
namespace vl {

// Invocations per workgroup: the kernel's local_size_x (src/lib/blake3_pow.comp).
inline constexpr std::uint32_t WORKGROUP_SIZE = 256;
// The most workgroups one dispatch asks for along x; a card must offer at least this many.
inline constexpr std::uint32_t MAX_WORKGROUPS_PER_DISPATCH = 65'535;
// The most kernel invocations (threads) of one dispatch.
inline constexpr std::uint32_t MAX_THREADS = MAX_WORKGROUPS_PER_DISPATCH * WORKGROUP_SIZE;

}  // namespace vl
