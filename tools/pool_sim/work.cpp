#include "pool_sim/work.h"

#include <blake3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vl::sim {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Target target_with_zero_bits(unsigned zero_bits) {
    Target target{};
    target.fill(0xFF);
    const unsigned bits = std::min(zero_bits, 256u);
    for (unsigned i = 0; i < bits / 8; ++i) target[i] = 0;
    if (bits < 256 && bits % 8 != 0)
        target[bits / 8] = static_cast<std::uint8_t>(0xFFu >> (bits % 8));
    return target;
}

unsigned leading_zero_bits(const Target& value) {
    for (unsigned i = 0; i < value.size(); ++i) {
        if (value[i] == 0) continue;
        unsigned bits = 8 * i;
        for (unsigned mask = 0x80; (value[i] & mask) == 0; mask >>= 1) ++bits;
        return bits;
    }
    return 256;
}

std::optional<std::vector<std::uint8_t>> decode_hex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hex_value(text[i]);
        const int low = hex_value(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return out;
}

std::string encode_hex(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        out += DIGITS[b >> 4];
        out += DIGITS[b & 0xF];
    }
    return out;
}

std::optional<Target> decode_target(std::string_view text) {
    const auto bytes = decode_hex(text);
    if (!bytes || bytes->size() != Target{}.size()) return std::nullopt;
    Target target{};
    std::copy(bytes->begin(), bytes->end(), target.begin());
    return target;
}

std::optional<NonceBytes> decode_nonce(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    const auto bytes = decode_hex(text);
    if (!bytes) return std::nullopt;
    NonceBytes nonce{};
    std::copy(bytes->begin(), bytes->end(), nonce.begin());
    return nonce;
}

Header assemble_header(const HeaderPrefix& prefix, const NonceBytes& nonce) {
    Header header{};
    std::copy_n(prefix.begin(), NONCE_OFFSET, header.begin());
    std::copy(nonce.begin(), nonce.end(), header.begin() + NONCE_OFFSET);
    std::copy(prefix.begin() + NONCE_OFFSET, prefix.end(),
              header.begin() + NONCE_OFFSET + nonce.size());
    return header;
}

Hash hash_header(const Header& header) {
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, header.data(), header.size());
    Hash hash{};
    blake3_hasher_finalize(&hasher, hash.data(), hash.size());
    return hash;
}

bool meets_target(const Hash& hash, const Target& target) {
    return std::lexicographical_compare_three_way(hash.begin(), hash.end(), target.begin(),
                                                  target.end()) <= 0;
}

std::uint64_t base_nonce_of_hint(std::string_view hint) {
    while (hint.starts_with("0x")) hint.remove_prefix(2);
    if (!hint.empty() && hint.front() == '+') hint.remove_prefix(1);
    std::uint64_t value = 0;
    for (const char c : hint) {
        const int digit = hex_value(c);
        if (digit < 0 || value > (std::numeric_limits<std::uint64_t>::max() >> 4)) return 0;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::uint64_t nonce_window(std::uint64_t nonce, std::uint64_t base_nonce) {
    return (nonce - base_nonce) >> NONCE_WINDOW_BITS;
}

double expected_hashes(const Target& target) {
    // target + 1 as a floating-point number; the +1 only matters for tiny targets, where it is
    // exact enough in the low bytes.
    long double value = 0;
    for (const std::uint8_t b : target) value = value * 256.0L + b;
    return static_cast<double>(std::ldexp(1.0L, 256) / (value + 1.0L));
}

}  // namespace vl::sim
