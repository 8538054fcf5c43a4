#pragma once

// The parameter block of a batch with junk where the kernel must not look: header word w23,
// whose bytes the nonce replaces.
#include <cstdint>

#include "lib/kernel_params.h"
#include "model/mining_header.h"

namespace vl::test {

inline ParamsBlock junk_params(const MiningHeader& header, std::uint32_t zero_bits,
                               std::uint64_t base, std::uint32_t threads, std::uint32_t iters) {
    ParamsBlock params = make_params(header, zero_bits, base, threads, iters);
    params[92] = 0x5A;
    params[93] = 0xA5;
    params[94] = 0xFF;
    params[95] = 0x01;
    return params;
}

}  // namespace vl::test
