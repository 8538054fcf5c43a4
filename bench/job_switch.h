#pragma once

#include <cstdint>
#include <vector>

#include "lib/gpu_miner.h"
#include "model/result.h"

namespace vl::bench {

struct JobSwitchLatency {
    // Per switch: the time from the store of the new job to the start of its first batch,
    // divided by the duration of the batch that was running at the store (by the median
    // batch when none was).
    std::vector<double> in_batches;
    double batch_seconds = 0;  // median duration of the batches run meanwhile
};

// Runs the real mining loop on `card` with batches of threads x iters nonces, while another
// thread replaces the job `switches` times, each at a random moment of a batch. The loop's
// start line is kept off standard output.
Result<JobSwitchLatency> measure_job_switches(GpuMiner& card, std::uint32_t threads,
                                              std::uint32_t iters, int switches);

}  // namespace vl::bench
