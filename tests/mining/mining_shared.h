#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "model/job_slot.h"
#include "model/miner_status.h"

namespace vl::test {

// What a mining thread is handed: the job slot it copies from and the status it counts into,
// which carries the loop's clock (outliving both).
struct MiningShared {
    explicit MiningShared(std::vector<std::string> labels, const Clock& clock = real_clock())
        : status("w.r", "d.devfee", std::move(labels), {}, {}, clock) {}
    JobSlot job;
    MinerStatus status;
};

}  // namespace vl::test
