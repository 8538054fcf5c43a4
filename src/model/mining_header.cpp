#include "model/mining_header.h"

#include <blake3.h>

#include <algorithm>
#include <bit>

namespace vl {
namespace {

// The BLAKE3 C library detects the CPU's features on its first hash and keeps them in a plain
// global, so two threads hashing for the first time at once race on it. One hash under a
// thread-safe static initialiser settles the detection before any other hash runs.
void settle_feature_detection() {
    static const bool settled = [] {
        const std::uint8_t block[64] = {};
        blake3_hasher hasher;
        blake3_hasher_init(&hasher);
        blake3_hasher_update(&hasher, block, sizeof block);
        std::uint8_t hash[HASH_SIZE];
        blake3_hasher_finalize(&hasher, hash, sizeof hash);
        return true;
    }();
    (void)settled;
}

}  // namespace

MiningHeader assemble_header(const HeaderPrefix& prefix, std::uint64_t nonce) {
    MiningHeader header;
    auto out = std::copy_n(prefix.begin(), NONCE_OFFSET_IN_HEADER, header.bytes.begin());
    for (int i = 0; i < 8; ++i) *out++ = static_cast<std::uint8_t>(nonce >> (8 * i));
    std::copy(prefix.begin() + NONCE_OFFSET_IN_HEADER, prefix.end(), out);
    return header;
}

Hash256 pow_hash(const MiningHeader& header) {
    settle_feature_detection();
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, header.bytes.data(), header.bytes.size());
    Hash256 hash;
    blake3_hasher_finalize(&hasher, hash.data(), hash.size());
    return hash;
}

std::uint32_t leading_zero_bits(const Hash256& value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != 0) {
            return static_cast<std::uint32_t>(8 * i) +
                   static_cast<std::uint32_t>(std::countl_zero(value[i]));
        }
    }
    return 256;
}

bool meets_share_target(const Hash256& hash, const Hash256& target) {
    // Lexicographic byte order is numeric order for big-endian 256-bit values.
    return hash <= target;
}

}  // namespace vl
