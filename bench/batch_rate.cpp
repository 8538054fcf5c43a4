#include "batch_rate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vl::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t NEVER_FOUND_ZERO_BITS = 255;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

std::optional<double> batch_rate(GpuMiner& card, Geometry geometry, std::uint64_t& base,
                                 double seconds) {
    MiningHeader header;
    for (std::size_t i = 0; i < header.bytes.size(); ++i) {
        header.bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    }
    const std::uint64_t per_batch = std::uint64_t{geometry.threads} * geometry.iters;
    if (!card.run_batch(header, NEVER_FOUND_ZERO_BITS, base, geometry.threads, geometry.iters)) {
        return std::nullopt;  // the warm-up batch failed
    }
    base += per_batch;
    std::uint64_t nonces = 0;
    const auto start = Clock::now();
    while (nonces == 0 || seconds_since(start) < seconds) {
        if (!card.run_batch(header, NEVER_FOUND_ZERO_BITS, base, geometry.threads,
                            geometry.iters)) {
            return std::nullopt;
        }
        base += per_batch;
        nonces += per_batch;
    }
    return static_cast<double>(nonces) / seconds_since(start);
}

std::optional<std::vector<SweepPoint>> sweep_geometries(GpuMiner& card,
                                                        const std::vector<std::uint32_t>& threads,
                                                        const std::vector<std::uint32_t>& iters,
                                                        std::uint64_t max_nonces, int rounds,
                                                        double seconds_each) {
    std::vector<SweepPoint> points;
    for (const std::uint32_t t : threads) {
        for (const std::uint32_t i : iters) {
            if (std::uint64_t{t} * i <= max_nonces) points.push_back(SweepPoint{{t, i}, 0});
        }
    }
    std::uint64_t base = 0;
    for (int round = 1; round <= rounds; ++round) {
        std::fprintf(stderr, "vl-bench: sweep round %d of %d, %zu geometries\n", round, rounds,
                     points.size());
        for (SweepPoint& point : points) {
            const auto rate = batch_rate(card, point.geometry, base, seconds_each);
            if (!rate) return std::nullopt;
            point.rate = std::max(point.rate, *rate);
        }
    }
    return points;
}

}  // namespace vl::bench
