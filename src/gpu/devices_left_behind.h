#pragma once

// The devices let go of whose work had not finished (see KernelDevice::release): kept here,
// never destroyed under that work, so that what they hold stays reachable rather than leaked,
// until the work has ended. Included only by src/gpu sources (and gpu/faults, whose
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

// The one registry of the process (itself never destroyed, not even at exit).
DevicesLeftBehind& devices_left_behind();

// Destroys the kept devices whose work has ended since they were let go (a slow card's batch
// that outlived its deadline and its device, as a busy machine makes them: each kept device
// held some 15 MB and a thread per processor). Every KernelDevice::open and release calls it.
void reclaim_devices_left_behind();

}  // namespace vl::gpu
