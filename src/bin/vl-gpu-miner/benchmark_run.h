#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "bin/vl-gpu-miner/command_line.h"
#include "model/job_slot.h"
#include "model/miner_status.h"

// --benchmark's own steps of start-up, around the mining threads that run as for a pool.
namespace vl {

// Its banner in place of the miner's: the cards, how long, that there is no pool, the geometry.
std::string format_benchmark_banner(const MinerConfig& config,
                                    const std::vector<std::string>& card_labels);

// Puts the benchmark's job in the slot, where every card finds it, and in the status.
void give_benchmark_job(JobSlot& jobs, MinerStatus& status);

// Once the mining threads run (since `started`, a steady time of the status's clock): waits out
// the run, writes the report, the total as the console's last line, and ends the process with
// status 0, or 1 when no card could mine (the mining threads are still running: nothing of the
// process is torn down under them).
[[noreturn]] void finish_benchmark(const MinerStatus& status, std::chrono::nanoseconds started,
                                   unsigned seconds);

}  // namespace vl
