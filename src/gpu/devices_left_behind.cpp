// Letting go of a card's device: destroyed, or left behind when work it was given never
// finished (KernelDevice's move, destructor, release and the record of those kept).
#include <mutex>
#include <vector>

#include "gpu/kernel_device.h"
#include "gpu/kernel_device_state.h"

namespace vl::gpu {
namespace {

// Objects that unfinished work may still use are left behind rather than destroyed under it:
// the card is dead by then and the process goes on without it. They are kept here, reachable,
// until their work has ended: each device opened or let go afterwards destroys those whose
// work has (a device kept for good held some 15 MB and a thread per processor).
std::mutex abandoned_mutex;
// Guarded by abandoned_mutex; the vector itself is never destroyed, not even at exit.
auto* const abandoned = new std::vector<std::unique_ptr<KernelDevice::State>>();

// Destroys the devices left behind whose work has ended since (a card that was only slow: its
// work finished after the deadline and after the device was let go), outside the lock.
void reclaim_finished() {
    std::vector<std::unique_ptr<KernelDevice::State>> finished;
    {
        const std::lock_guard<std::mutex> lock(abandoned_mutex);
        for (auto& state : *abandoned) {
            if (state->submission.outstanding_work_ended()) finished.push_back(std::move(state));
        }
        std::erase(*abandoned, nullptr);
    }
    for (auto& state : finished) state->submission.forget_outstanding_work();
}

// True when the device had to be left behind.
bool dispose(std::unique_ptr<KernelDevice::State>& state) {
    reclaim_finished();
    RunSubmission* const submission = state ? &state->submission : nullptr;
    if (submission != nullptr && submission->work_outstanding() &&
        submission->outstanding_work_ended()) {
        submission->forget_outstanding_work();  // late, but done: the device can go
    }
    const bool left_behind = submission != nullptr && submission->work_outstanding();
    if (left_behind) {
        const std::lock_guard<std::mutex> lock(abandoned_mutex);
        abandoned->push_back(std::move(state));
    }
    state.reset();
    return left_behind;
}

}  // namespace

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

void KernelDevice::reclaim_abandoned() {
    reclaim_finished();
}

std::size_t KernelDevice::abandoned_count() {
    const std::lock_guard<std::mutex> lock(abandoned_mutex);
    return abandoned->size();
}

void KernelDevice::destroy_abandoned() {
    std::vector<std::unique_ptr<State>> states;
    {
        const std::lock_guard<std::mutex> lock(abandoned_mutex);
        states.swap(*abandoned);
    }
    // Each device is waited for before its objects go (see ~State).
    for (auto& state : states) state->submission.forget_outstanding_work();
}

}  // namespace vl::gpu
