#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lib/gpu_miner.h"

namespace vl::bench {

struct Geometry {
    std::uint32_t threads;
    std::uint32_t iters;
};

// Nonces per second of whole batches (parameters, dispatch, copy, wait, read-back) at the
// geometry, over at least `seconds` and at least one batch after a warm-up batch, with a
// zero_bits that no hash reaches so that every batch runs in full. `base` is where the
// batches start and moves on past them. Nothing when a batch fails.
std::optional<double> batch_rate(GpuMiner& card, Geometry geometry, std::uint64_t& base,
                                 double seconds);

struct SweepPoint {
    Geometry geometry;
    double rate = 0;  // the best round's nonces per second
};

// The rate at every geometry of threads x iters with at most max_nonces per batch, in rounds
// over the whole grid so that every geometry sees the same machine; the best round of each.
// Nothing when a batch fails.
std::optional<std::vector<SweepPoint>> sweep_geometries(GpuMiner& card,
                                                        const std::vector<std::uint32_t>& threads,
                                                        const std::vector<std::uint32_t>& iters,
                                                        std::uint64_t max_nonces, int rounds,
                                                        double seconds_each);

}  // namespace vl::bench
