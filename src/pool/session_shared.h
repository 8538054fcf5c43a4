#pragma once

#include "model/job_slot.h"
#include "model/miner_status.h"
#include "pool/pool_link.h"

namespace vl {

// What a pool session works on: it fills the job slot, holds the link while it is connected and
// keeps the status of the pool, the job and the verdicts.
struct SessionShared {
    JobSlot& job;
    PoolLink& link;
    MinerStatus& status;
};

}  // namespace vl
