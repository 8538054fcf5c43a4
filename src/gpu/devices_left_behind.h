#pragma once

// The devices let go of whose work never finished (see KernelDevice::release): kept here for
// the rest of the process, never destroyed, not even at exit, so that what they hold stays
// reachable rather than leaked. Included only by src/gpu sources (and gpu/faults, whose
// tests' helpers count and empty them).
#include <memory>
#include <mutex>
#include <vector>

#include "gpu/kernel_device.h"

namespace vl::gpu {

struct DevicesLeftBehind {
    std::mutex mutex;
    std::vector<std::unique_ptr<KernelDevice::State>> states;  // guarded by mutex
};

// The one registry of the process.
DevicesLeftBehind& devices_left_behind();

}  // namespace vl::gpu
