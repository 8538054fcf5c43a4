#include "lib/kernel_params.h"

#include <algorithm>

namespace vl {
namespace {

void put_u32(ParamsBlock& block, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        block[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t get_le(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

}  // namespace

ParamsBlock make_params(const MiningHeader& header, std::uint32_t zero_bits,
                        std::uint64_t base_nonce, std::uint32_t threads, std::uint32_t iters) {
    ParamsBlock block{};
    std::copy(header.bytes.begin(), header.bytes.end(), block.begin());
    put_u32(block, PARAMS_NONCE_LO_OFFSET, static_cast<std::uint32_t>(base_nonce));
    put_u32(block, PARAMS_NONCE_HI_OFFSET, static_cast<std::uint32_t>(base_nonce >> 32));
    put_u32(block, PARAMS_ZERO_BITS_OFFSET, zero_bits);
    put_u32(block, PARAMS_THREADS_OFFSET, threads);
    put_u32(block, PARAMS_ITERS_OFFSET, iters);
    return block;
}

std::uint32_t workgroup_count(std::uint32_t threads) {
    return threads / WORKGROUP_SIZE + (threads % WORKGROUP_SIZE != 0 ? 1 : 0);
}

std::uint32_t params_zero_bits(const ParamsBlock& params) {
    return static_cast<std::uint32_t>(get_le(params.data() + PARAMS_ZERO_BITS_OFFSET, 4));
}

std::uint64_t params_nonces(const ParamsBlock& params) {
    return get_le(params.data() + PARAMS_THREADS_OFFSET, 4) *
           get_le(params.data() + PARAMS_ITERS_OFFSET, 4);
}

BatchOutcome read_outcome(const ResultBlock& result) {
    BatchOutcome outcome;
    outcome.found = get_le(result.data(), 4) != 0;
    outcome.nonce = get_le(result.data() + 4, 8);
    return outcome;
}

Hash256 read_hash(const ResultBlock& result) {
    Hash256 hash;
    std::copy_n(result.begin() + RESULT_HASH_OFFSET, hash.size(), hash.begin());
    return hash;
}

}  // namespace vl
