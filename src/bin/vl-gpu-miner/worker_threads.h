#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/result.h"
#include "bin/vl-gpu-miner/bring_up.h"
#include "bin/vl-gpu-miner/command_line.h"
#include "health/monitor.h"
#include "model/job_slot.h"
#include "model/miner_status.h"
#include "pool/pool_link.h"
#include "service/notifier.h"

namespace vl {

// The parts of the shared objects a mining thread uses: the job slot it reads, the link it
// submits on and the status it counts in. Each pointer keeps the whole of MinerShared alive.
struct MiningThreadShare {
    std::shared_ptr<const JobSlot> job;
    std::shared_ptr<PoolLink> link;  // none in a benchmark: its finds go to no pool
    std::shared_ptr<MinerStatus> status;
};

// One mining thread per ready card, in card order; each card moves into its thread, which holds
// its share of the shared objects (and the health monitor, whose pause gate it waits at) for
// ever.
Result<void> start_mining_threads(std::vector<ReadyCard>& cards, const MiningThreadShare& share,
                                  const std::shared_ptr<health::HealthMonitor>& health,
                                  const MinerConfig& config);

// The reporter thread: the rate line every 10 s, each followed by the health lines of the cards
// with readings, and the status line for the service manager when there is one.
Result<void> start_reporter(const std::shared_ptr<MinerStatus>& status,
                            const std::optional<ServiceNotifier>& notifier);

// Tells the service manager, when there is one, that the miner is ready, and starts the
// watchdog's pings when it asks for them.
Result<void> start_service_notifier(const std::shared_ptr<const MinerStatus>& status,
                                    const std::optional<ServiceNotifier>& notifier);

}  // namespace vl
