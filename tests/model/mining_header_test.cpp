#include "model/mining_header.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "support/run_process.h"

namespace vl {
namespace {

HeaderPrefix counting_prefix() {
    HeaderPrefix prefix;
    for (std::size_t i = 0; i < prefix.size(); ++i) prefix[i] = static_cast<std::uint8_t>(i + 1);
    return prefix;
}

Hash256 hash_of(std::initializer_list<std::uint8_t> leading) {
    Hash256 value{};
    std::copy(leading.begin(), leading.end(), value.begin());
    return value;
}

std::string hex(const Hash256& bytes) {
    std::string text;
    char pair[3];
    for (auto b : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        text += pair;
    }
    return text;
}

TEST(AssembleHeader, PlacesTheNonceLittleEndianBetweenThePrefixHalves) {
    const HeaderPrefix prefix = counting_prefix();
    const MiningHeader header = assemble_header(prefix, 0x0123456789ABCDEFull);
    const std::uint8_t nonce[8] = {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01};
    for (std::size_t i = 0; i < 44; ++i) EXPECT_EQ(header.bytes[i], prefix[i]) << i;
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(header.bytes[44 + i], nonce[i]) << i;
    for (std::size_t i = 52; i < 92; ++i) EXPECT_EQ(header.bytes[i], prefix[i - 8]) << i;

    const MiningHeader zero = assemble_header(prefix, 0);
    for (std::size_t i = 44; i < 52; ++i) EXPECT_EQ(zero.bytes[i], 0) << i;
}

// b3sum is an independent BLAKE3 implementation: the CPU hash must agree with it byte for byte.
TEST(PowHash, AgreesWithB3sum) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 4; ++round) {
        HeaderPrefix prefix;
        for (auto& b : prefix) b = static_cast<std::uint8_t>(random());
        const MiningHeader header = assemble_header(prefix, random());
        char path[] = "/tmp/vl-header-XXXXXX";
        const int fd = ::mkstemp(path);
        ASSERT_GE(fd, 0);
        std::FILE* file = ::fdopen(fd, "wb");
        std::fwrite(header.bytes.data(), 1, header.bytes.size(), file);
        std::fclose(file);
        const auto result = test::run_process({"/usr/bin/b3sum", "--no-names", path});
        std::remove(path);
        ASSERT_EQ(result.exit_status, 0) << result.err;
        EXPECT_EQ(hex(pow_hash(header)) + "\n", result.out);
    }
}

TEST(LeadingZeroBits, CountsInByteOrder) {
    struct Case {
        Hash256 value;
        std::uint32_t want;
    };
    Hash256 last_bit{};
    last_bit[31] = 1;
    const Case cases[] = {
        {hash_of({0x00, 0x00, 0x1F}), 19}, {hash_of({0x80}), 0},
        {hash_of({0x01}), 7},              {hash_of({0x00, 0x00, 0x00, 0x3F}), 26},
        {Hash256{}, 256},                  {last_bit, 255},
        {hash_of({0x00, 0xFF}), 8},
    };
    for (const auto& c : cases) EXPECT_EQ(leading_zero_bits(c.value), c.want) << hex(c.value);
}

TEST(MeetsShareTarget, ComparesAsBigEndianNumbers) {
    Hash256 low_31 = hash_of({0x00, 0x00, 0x80});
    Hash256 high_31 = low_31;
    low_31[31] = 1;
    high_31[31] = 2;
    struct Case {
        Hash256 hash, target;
        bool meets;
    };
    const Case cases[] = {
        {hash_of({0x00, 0x00, 0x80}), hash_of({0x00, 0x00, 0x80}), true},  // equal meets
        {hash_of({0x00, 0x00, 0xFF}), hash_of({0x00, 0x00, 0x80}), false},
        {hash_of({0x00, 0x00, 0x7F, 0xFF}), hash_of({0x00, 0x00, 0x80}), true},
        {low_31, high_31, true},
        {high_31, low_31, false},
        {hash_of({0x01}), hash_of({0x00, 0xFF, 0xFF, 0xFF}), false},  // byte 0 outweighs
        {Hash256{}, Hash256{}, true},
        {hash_of({0x00, 0x01}), Hash256{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(meets_share_target(c.hash, c.target), c.meets) << hex(c.hash) << " " << hex(c.target);
        // A hash that meets the target always has at least its leading zero bits.
        if (c.meets) {
            EXPECT_GE(leading_zero_bits(c.hash), leading_zero_bits(c.target));
        }
    }
}

}  // namespace
}  // namespace vl
