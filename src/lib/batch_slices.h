#pragma once

#include <cstdint>

// How a batch is cut into dispatches on a software rasteriser.
//
// A software rasteriser hands each CPU thread one contiguous block of a dispatch's workgroups,
// and the blocks run side by side. The kernel records the first qualifying nonce found in
// time, and the mining loop then goes on after that nonce: when a later block finds first,
// the part of the earlier blocks not yet reached is skipped although the hash counter counts
// it, and the dispatch also runs to its end (a rasteriser executes every invocation; stopping
// early only shortens loops). With a share target that a batch meets many times over, the
// miner then reported several times the rate its shares showed. Cutting the batch into
// dispatches that each hold at most a quarter of an expected qualifying nonce, run one after
// the other until one finds, keeps the covered range honest (with half a qualifying nonce per
// dispatch the pool still saw about 5% less than the miner reported; smaller dispatches cost
// more in per-dispatch overhead than they save).
namespace vl {

// The fewest threads a dispatch of a sliced batch has: one workgroup per CPU thread, so that
// every thread of the rasteriser has work.
std::uint32_t minimum_slice_threads(unsigned cpu_threads);

// Threads per dispatch for a batch of threads x iters nonces whose target needs zero_bits
// leading zero bits: at most 2^(zero_bits - 2) nonces (whole workgroups, at least
// minimum_threads), or the whole batch when it is no larger than that.
std::uint32_t slice_threads(std::uint32_t threads, std::uint32_t iters, std::uint32_t zero_bits,
                            std::uint32_t minimum_threads);

}  // namespace vl
