#include "gpu/faults/left_behind.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "gpu/devices_left_behind.h"
#include "gpu/kernel_device_state.h"

namespace vl::gpu {

std::size_t count_devices_left_behind() {
    DevicesLeftBehind& kept = devices_left_behind();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    return kept.states.size();
}

void destroy_devices_left_behind() {
    std::vector<std::unique_ptr<KernelDevice::State>> states;
    {
        DevicesLeftBehind& kept = devices_left_behind();
        const std::lock_guard<std::mutex> lock(kept.mutex);
        states.swap(kept.states);
    }
    // Each device is waited for before its objects go (see ~State).
    for (auto& state : states) state->submission.forget_outstanding_work();
}

}  // namespace vl::gpu
