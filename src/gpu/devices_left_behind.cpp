// Letting go of a card's device: destroyed, or left behind when work it was given never
// finished (KernelDevice's move, destructor, release and the record of those kept).
#include "gpu/devices_left_behind.h"

#include <mutex>

#include "gpu/kernel_device.h"
#include "gpu/kernel_device_state.h"

namespace vl::gpu {
namespace {

// True when the device had to be left behind.
bool dispose(std::unique_ptr<KernelDevice::State>& state) {
    reclaim_devices_left_behind();
    RunSubmission* const submission = state ? &state->submission : nullptr;
    if (submission != nullptr && submission->work_outstanding() &&
        submission->outstanding_work_ended()) {
        submission->forget_outstanding_work();  // late, but done: the device can go
    }
    const bool left_behind = submission != nullptr && submission->work_outstanding();
    if (left_behind) {
        DevicesLeftBehind& kept = devices_left_behind();
        const std::lock_guard<std::mutex> lock(kept.mutex);
        kept.states.push_back(std::move(state));
    }
    state.reset();
    return left_behind;
}

}  // namespace

DevicesLeftBehind& devices_left_behind() {
    // Objects that unfinished work may still use are left behind rather than destroyed under
    // it: the card is dead by then and the process goes on without it.
    static auto* const kept = new DevicesLeftBehind();
    return *kept;
}

void reclaim_devices_left_behind() {
    std::vector<std::unique_ptr<KernelDevice::State>> ended;
    {
        DevicesLeftBehind& kept = devices_left_behind();
        const std::lock_guard<std::mutex> lock(kept.mutex);
        for (auto& state : kept.states) {
            if (state->submission.outstanding_work_ended()) ended.push_back(std::move(state));
        }
        std::erase(kept.states, nullptr);
    }
    // Destroyed outside the lock (each waits for its device to be idle, which it is).
    for (auto& state : ended) state->submission.forget_outstanding_work();
}

KernelDevice::KernelDevice(KernelDevice&&) noexcept = default;

KernelDevice& KernelDevice::operator=(KernelDevice&& other) noexcept {
    if (this != &other) {
        dispose(state_);
        state_ = std::move(other.state_);
    }
    return *this;
}

KernelDevice::~KernelDevice() {
    dispose(state_);
}

bool KernelDevice::release() {
    return dispose(state_);
}

}  // namespace vl::gpu
