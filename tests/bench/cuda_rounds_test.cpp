// The CUDA form of the kernel's hashing (bench/cuda/blake3_pow_rounds.h), which is only ever
// compiled for counting, not run: here it runs on the host and must give the CPU's BLAKE3
// hashes, its shortcut to hash word 0 included, so that what is counted is the real work.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "cuda/blake3_pow_rounds.h"
#include "model/mining_header.h"
#include "support/kernel_headers.h"

namespace vl {
namespace {

using test::seeded_header;
using test::with_nonce;

std::array<std::uint32_t, 23> header_words(const MiningHeader& header) {
    std::array<std::uint32_t, 23> words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t b = 0; b < 4; ++b) {
            words[i] |= std::uint32_t{header.bytes[4 * i + b]} << (8 * b);
        }
    }
    return words;
}

TEST(CudaRounds, HashesAsTheCpusBlake3DoesForEveryNonceAndItsWord0Shortcut) {
    for (const std::uint64_t seed : {1ull, 2ull, 3ull, 42ull}) {
        const MiningHeader header = seeded_header(seed);
        const auto words = header_words(header);
        std::uint32_t start[16];
        vl_cuda::nonce_free_start(words.data(), start);
        const std::uint64_t nonces[] = {0,
                                        1,
                                        0xFFFF'FFFFull,
                                        0x1'0000'0000ull,
                                        0x0123'4567'89AB'CDEFull,
                                        0xFFFF'FFFF'FFFF'FFFFull,
                                        seed * 7919};
        for (const std::uint64_t nonce : nonces) {
            SCOPED_TRACE(nonce);
            std::uint32_t cv1[8];
            vl_cuda::first_compression(words.data(), start, static_cast<std::uint32_t>(nonce),
                                       static_cast<std::uint32_t>(nonce >> 32), cv1);
            std::uint32_t out[8];
            vl_cuda::hash(words.data(), cv1, out);
            const Hash256 expected = pow_hash(with_nonce(header, nonce));
            for (std::size_t i = 0; i < 8; ++i) {
                const std::uint32_t word = std::uint32_t{expected[4 * i]} |
                                           std::uint32_t{expected[4 * i + 1]} << 8 |
                                           std::uint32_t{expected[4 * i + 2]} << 16 |
                                           std::uint32_t{expected[4 * i + 3]} << 24;
                EXPECT_EQ(out[i], word) << "word " << i;
            }
            EXPECT_EQ(vl_cuda::hash_word0(words.data(), cv1), out[0]);
        }
    }
}

// The hashing above uses the constant rotation; the other two forms that the counts compile
// must rotate alike.
TEST(CudaRounds, EveryFormOfTheRotationRotatesAlike) {
    std::uint32_t x = 0x0123'4567u;
    for (int step = 0; step < 64; ++step) {
        x = x * 0x9E37'79B9u + 0x7F4A'7C15u;
        for (const int n : {7, 8, 12, 16}) {
            const std::uint32_t expected = (x >> n) | (x << (32 - n));
            EXPECT_EQ(vl_cuda::rotr_constant(x, n), expected);
            EXPECT_EQ(vl_cuda::rotr_offset(x, n), expected);
            EXPECT_EQ(vl_cuda::rotr_wide(x, n), expected);
        }
    }
    vl_cuda::rotation_offset = 64;  // any multiple of 32
    EXPECT_EQ(vl_cuda::rotr_offset(0x8000'0001u, 1), 0xC000'0000u);
    vl_cuda::rotation_offset = 0;
}

}  // namespace
}  // namespace vl
