#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vl::sim {

inline constexpr std::size_t PREFIX_BYTES = 84;
inline constexpr std::size_t HEADER_BYTES = 92;
inline constexpr std::size_t NONCE_OFFSET = 44;  // the nonce sits at header bytes 44..51

using Target = std::array<std::uint8_t, 32>;  // byte 0 most significant
using Hash = std::array<std::uint8_t, 32>;
using HeaderPrefix = std::array<std::uint8_t, PREFIX_BYTES>;
using Header = std::array<std::uint8_t, HEADER_BYTES>;
using NonceBytes = std::array<std::uint8_t, 8>;  // as they stand in the header

// A target of zero_bits leading zero bits followed by ones (zero_bits above 256 count as 256).
Target target_with_zero_bits(unsigned zero_bits);
unsigned leading_zero_bits(const Target& value);

// Hex text to bytes, two digits a byte, either case, no prefix; nullopt on any other text.
std::optional<std::vector<std::uint8_t>> decode_hex(std::string_view text);
std::string encode_hex(std::span<const std::uint8_t> bytes);
std::optional<Target> decode_target(std::string_view text);
// Exactly 16 hex digits: the nonce's bytes in header order.
std::optional<NonceBytes> decode_nonce(std::string_view text);

// Header bytes 0..43 from the prefix, the nonce, then prefix bytes 44..83.
Header assemble_header(const HeaderPrefix& prefix, const NonceBytes& nonce);
Hash hash_header(const Header& header);                     // BLAKE3, 32-byte output
bool meets_target(const Hash& hash, const Target& target);  // hash <= target, byte 0 first

// The mean number of hashes tried per share at this target: 2^256 / (target + 1).
double expected_hashes(const Target& target);

// The base nonce a miner derives from the extranonce hint sent at subscribe: the hint read as
// hexadecimal after any "0x" prefixes and one "+"; 0 when it is no such number or does not
// fit 64 bits.
std::uint64_t base_nonce_of_hint(std::string_view hint);

// Each card of a miner searches its own window of 2^40 nonces above the base nonce: the
// window a nonce lies in, counted from the base (modulo 2^64).
inline constexpr unsigned NONCE_WINDOW_BITS = 40;
std::uint64_t nonce_window(std::uint64_t nonce, std::uint64_t base_nonce);

}  // namespace vl::sim
