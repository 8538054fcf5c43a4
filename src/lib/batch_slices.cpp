#include "lib/batch_slices.h"

#include <algorithm>

#include "lib/kernel_params.h"

namespace vl {

std::uint32_t minimum_slice_threads(unsigned cpu_threads) {
    return WORKGROUP_SIZE * std::clamp(cpu_threads, 1u, 256u);
}

std::uint32_t slice_threads(std::uint32_t threads, std::uint32_t iters, std::uint32_t zero_bits,
                            std::uint32_t minimum_threads) {
    // Beyond 2^32 nonces a slice could not be smaller than a batch (threads x iters < 2^32).
    if (zero_bits > 34) return threads;
    const std::uint64_t nonces = zero_bits < 2 ? 1 : std::uint64_t{1} << (zero_bits - 2);
    std::uint64_t slice = nonces / std::max<std::uint32_t>(iters, 1);
    slice -= slice % WORKGROUP_SIZE;
    slice = std::max<std::uint64_t>(slice, minimum_threads);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(slice, threads));
}

}  // namespace vl
