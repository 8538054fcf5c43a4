#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/job_slot.h"
#include "model/miner_status.h"

namespace vl::test {

// What a mining thread is handed: the job slot it copies from and the status it counts into.
struct MiningShared {
    explicit MiningShared(std::vector<std::string> labels)
        : status("w.r", "d.devfee", std::move(labels)) {}
    JobSlot job;
    MinerStatus status;
};

}  // namespace vl::test
