#pragma once

#include <cstdint>
#include <optional>

#include "lib/gpu_miner.h"
#include "mining/mining_thread.h"

namespace vl::bench {

struct LoopRate {
    double rate = 0;            // nonces per second of the batches that ended in the window
    double batch_seconds = 0;   // their median duration
    std::uint32_t threads = 0;  // the geometry of the last of them
    std::uint32_t iters = 0;
};

// The real mining loop on `card` with `args` (a fixed geometry or the automatic one) over a job
// whose target no hash meets: the loop runs for `warm_up` seconds first (an automatic geometry
// settles there), then its whole batches that end within the next `seconds` are counted.
// Nothing when a batch fails. The loop's console lines are kept off standard output.
std::optional<LoopRate> loop_rate(GpuMiner& card, const MiningThreadArgs& args, double warm_up,
                                  double seconds);

}  // namespace vl::bench
