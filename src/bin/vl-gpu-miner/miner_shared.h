#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/console.h"
#include "model/job_slot.h"
#include "model/miner_status.h"
#include "pool/pool_link.h"
#include "pool/session_shared.h"

namespace vl {

// Everything the threads of a running miner share, made once after the cards are up and never
// released. Each thread is handed only the parts it uses:
//   the pool session (main thread): all three (SessionShared);
//   a mining thread: the job slot (read), the status, and a submission on the link;
//   the reporter and the health monitor: the status; the status endpoint: the status, const.
struct MinerShared {
    // Every thread reads its time from `clock` (through the status); the uptime counts from
    // the console's start instant.
    MinerShared(std::string worker, std::string devfee_worker, std::vector<std::string> labels,
                std::vector<std::string> pci_addresses, std::vector<std::string> kernel_forms,
                const Clock& clock)
        : status(std::move(worker), std::move(devfee_worker), std::move(labels),
                 std::move(pci_addresses), std::move(kernel_forms), clock, start_instant()) {}
    MinerShared(const MinerShared&) = delete;
    MinerShared& operator=(const MinerShared&) = delete;

    SessionShared session() { return SessionShared{job, link, status}; }

    JobSlot job;
    PoolLink link;
    MinerStatus status;
};

}  // namespace vl
