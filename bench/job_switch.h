#pragma once

#include <cstdint>
#include <vector>

#include "lib/gpu_miner.h"
#include "mining/mining_thread.h"
#include "base/result.h"

namespace vl::bench {

struct JobSwitchLatency {
    // Per switch: the time from the store of the new job to the start of its first batch,
    // divided by the duration of the batch that was running at the store (by the median
    // batch when none was).
    std::vector<double> in_batches;
    double batch_seconds = 0;  // median duration of the batches run meanwhile
};

// Runs the real mining loop on `card` as card 0 with `args` (a fixed geometry or the automatic
// one), while another thread replaces the job `switches` times, each at a random moment of a
// batch. The loop's console lines are kept off standard output.
Result<JobSwitchLatency> measure_job_switches(GpuMiner& card, const MiningThreadArgs& args,
                                              int switches);

}  // namespace vl::bench
