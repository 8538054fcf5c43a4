#include "lib/kernel_params.h"

#include <gtest/gtest.h>

#include "lib/self_check.h"

namespace vl {
namespace {

std::uint32_t word_at(const ParamsBlock& block, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{block[offset + i]} << (8 * i);
    return value;
}

TEST(KernelParams, LayoutOfTheParameterBlock) {
    MiningHeader header;
    for (std::size_t i = 0; i < header.bytes.size(); ++i) {
        header.bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    const ParamsBlock block =
        make_params(header, 26, 0x0123'4567'89AB'CDEFull, 16'776'960, 0x1000'0001);
    for (std::size_t i = 0; i < 92; ++i) EXPECT_EQ(block[i], header.bytes[i]) << i;
    EXPECT_EQ(word_at(block, 92), 0u);
    // nonce_lo then nonce_hi, each little-endian.
    const std::uint8_t nonce[8] = {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(block[96 + i], nonce[i]) << i;
    EXPECT_EQ(word_at(block, 104), 26u);
    EXPECT_EQ(word_at(block, 108), 16'776'960u);
    EXPECT_EQ(word_at(block, 112), 0x1000'0001u);
    for (std::size_t i = 116; i < 128; ++i) EXPECT_EQ(block[i], 0) << i;
    EXPECT_EQ(params_zero_bits(block), 26u);
}

TEST(KernelParams, WorkgroupCount) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0, 0},
        {1, 1},
        {255, 1},
        {256, 1},
        {257, 2},
        {512, 2},
        {513, 3},
        {16'776'960, 65'535},
        {0xFFFF'FFFF, 16'777'216},
    };
    for (const auto& [threads, groups] : cases) {
        EXPECT_EQ(workgroup_count(threads), groups) << threads;
    }
}

TEST(KernelParams, ReadingTheResultBlock) {
    ResultBlock result{};
    EXPECT_FALSE(read_outcome(result).found);
    EXPECT_EQ(read_outcome(result).nonce, 0u);

    result[3] = 0x80;  // any non-zero found word counts
    const std::uint8_t nonce[8] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    std::copy(std::begin(nonce), std::end(nonce), result.begin() + 4);
    result[12] = 0xFF;  // unused word
    for (std::size_t i = 0; i < 32; ++i) result[16 + i] = static_cast<std::uint8_t>(i * 7);
    const BatchOutcome outcome = read_outcome(result);
    EXPECT_TRUE(outcome.found);
    EXPECT_EQ(outcome.nonce, 0x0807'0605'0403'0201ull);
    const Hash256 hash = read_hash(result);
    for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(hash[i], i * 7) << i;
}

TEST(SelfCheckBlock, HeaderAndParameters) {
    const MiningHeader header = self_check_header();
    EXPECT_EQ(header.bytes[0], 0x0B);
    EXPECT_EQ(header.bytes[1], 0x30);
    EXPECT_EQ(header.bytes[2], 0x55);
    EXPECT_EQ(header.bytes[43], static_cast<std::uint8_t>((37 * 43 + 11) % 256));
    EXPECT_EQ(header.bytes[52], static_cast<std::uint8_t>((37 * 52 + 11) % 256));
    EXPECT_EQ(header.bytes[91], 0x32);
    const std::uint8_t nonce[8] = {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(header.bytes[44 + i], nonce[i]) << i;

    const ParamsBlock block = self_check_params();
    for (std::size_t i = 0; i < 92; ++i) EXPECT_EQ(block[i], header.bytes[i]) << i;
    EXPECT_EQ(word_at(block, 92), 0u);
    EXPECT_EQ(word_at(block, 96), 0x89AB'CDEFu);
    EXPECT_EQ(word_at(block, 100), 0x0123'4567u);
    EXPECT_EQ(word_at(block, 104), 0xFFFF'FFFFu);
    EXPECT_EQ(word_at(block, 108), 1u);
    EXPECT_EQ(word_at(block, 112), 1u);
    for (std::size_t i = 116; i < 128; ++i) EXPECT_EQ(block[i], 0) << i;
}

}  // namespace
}  // namespace vl
