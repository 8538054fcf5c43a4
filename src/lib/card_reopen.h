#pragma once

#include <optional>
#include <string>

#include "gpu/adapter_selection.h"
#include "gpu/kernel_device.h"
#include "lib/gpu_miner.h"
#include "base/result.h"

namespace vl {

// What opening a card again came to.
struct ReopenOutcome {
    std::optional<GpuMiner> card;  // open and checked
    Error failure;                 // why not, when it is not (of the kind of its cause)
    // The device opened for it failed its self-check by never finishing, and had to be left
    // behind (see gpu::KernelDevice::release).
    bool left_behind = false;
};

// Opens the card with that identity again and runs its self-check, the way start-up brought it
// up. The adapters are enumerated afresh on an instance of their own: after a driver reset they
// may come back in another order, or without the card. The options are those it was first
// opened with.
ReopenOutcome reopen_card(const CardIdentity& identity, const CardOptions& options = {});

}  // namespace vl
