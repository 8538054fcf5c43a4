#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bin/vl-gpu-miner/bring_up.h"
#include "bin/vl-gpu-miner/command_line.h"
#include "bin/vl-gpu-miner/miner_shared.h"
#include "bin/vl-gpu-miner/test_hooks.h"
#include "health/monitor.h"
#include "model/result.h"
#include "service/notifier.h"

namespace vl {

// One mining thread per ready card, in card order; each card moves into its thread, which holds
// the shared objects (and the health monitor, whose pause gate it waits at) for ever.
Result<void> start_mining_threads(std::vector<ReadyCard>& cards,
                                  const std::shared_ptr<MinerShared>& shared,
                                  const std::shared_ptr<health::HealthMonitor>& health,
                                  const MinerConfig& config, const TestHooks& hooks);

// The reporter thread: the rate line every 10 s, each followed by the health lines of the cards
// with readings, and the status line for the service manager when there is one.
Result<void> start_reporter(const std::shared_ptr<MinerShared>& shared,
                            const std::optional<ServiceNotifier>& notifier);

// Tells the service manager, when there is one, that the miner is ready, and starts the
// watchdog's pings when it asks for them.
Result<void> start_service_notifier(const std::shared_ptr<MinerShared>& shared,
                                    const std::optional<ServiceNotifier>& notifier);

}  // namespace vl
