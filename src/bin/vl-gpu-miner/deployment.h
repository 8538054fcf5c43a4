#pragma once

#include <cstdint>
#include <span>

// Deployment data, generated per build from the configured pool and dev-fee account.
// Each value is stored XOR-scrambled with DESCRAMBLE_KEY; see descramble().
namespace vl {
extern const std::span<const std::uint8_t, 8> DESCRAMBLE_KEY;
extern const std::span<const std::uint8_t> BUILTIN_POOL_HOST;
extern const std::span<const std::uint8_t> BUILTIN_POOL_PORT;
extern const std::span<const std::uint8_t> BUILTIN_DEVFEE_WALLET;
}  // namespace vl
