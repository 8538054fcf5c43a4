#include "gpu/faults/fault_injector.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>

#include "gpu/queue_calls.h"

namespace vl::gpu {

// Vulkan's calls, except that the run after arm() fails at its point, and the run after slow()
// ends no sooner than it says. Both are taken at the submission; the waits that follow fail, or
// wait, the same way.
class FaultyQueue final : public QueueCallsWrapper {
  public:
    explicit FaultyQueue(const Clock& clock)
        : QueueCallsWrapper(vulkan_queue_calls()), clock_(clock) {}

    void arm(FailurePoint point) { armed_.store(point); }
    void slow(std::chrono::nanoseconds at_least) { slow_ns_.store(at_least.count()); }
    void hold() { hold_.store(true); }

    void finish_held() {
        const std::lock_guard<std::mutex> lock(held_mutex_);
        if (!held_) return;
        if (QueueCallsWrapper::submit(held_->queue, held_->commands, held_->fence) == VK_SUCCESS &&
            held_->device != nullptr) {
            QueueCallsWrapper::wait(held_->device, held_->fence, UINT64_MAX);
        }
        held_.reset();
    }

    VkResult submit(VkQueue queue, VkCommandBuffer commands, VkFence fence) override {
        running_ = armed_.exchange(FailurePoint::none);
        ends_no_sooner_ = clock_.steady() + std::chrono::nanoseconds(slow_ns_.exchange(0));
        holding_ = hold_.exchange(false);
        if (holding_) {
            const std::lock_guard<std::mutex> lock(held_mutex_);
            held_ = Held{queue, commands, fence, nullptr};
            return VK_SUCCESS;  // the work waits for finish_held
        }
        switch (running_) {
            case FailurePoint::freeze:
                block_for_ever();
            case FailurePoint::lost_at_submit:
                return VK_ERROR_DEVICE_LOST;
            case FailurePoint::stuck:
                return VK_SUCCESS;  // nothing reaches the queue: the fence never signals
            case FailurePoint::none:
            case FailurePoint::lost:
            case FailurePoint::hang:
            case FailurePoint::count:  // not a point
                break;
        }
        return QueueCallsWrapper::submit(queue, commands, fence);
    }

    VkResult wait(VkDevice device, VkFence fence, std::uint64_t timeout_ns) override {
        if (holding_) {
            {
                const std::lock_guard<std::mutex> lock(held_mutex_);
                if (held_) held_->device = device;
            }
            clock_.sleep(std::chrono::nanoseconds(timeout_ns));
            return VK_TIMEOUT;
        }
        switch (running_) {
            case FailurePoint::hang:
            case FailurePoint::stuck:
                // As if the work never finished: the wait takes its whole time and times out.
                clock_.sleep(std::chrono::nanoseconds(timeout_ns));
                return VK_TIMEOUT;
            case FailurePoint::lost: {
                // A lost card, once the real work it was given is over.
                const VkResult r = QueueCallsWrapper::wait(device, fence, timeout_ns);
                return r == VK_SUCCESS ? VK_ERROR_DEVICE_LOST : r;
            }
            case FailurePoint::none:
            case FailurePoint::lost_at_submit:  // the run ended at its submission
            case FailurePoint::freeze:          // the submission never returned
            case FailurePoint::count:           // not a point
                break;
        }
        const std::chrono::nanoseconds gives_up_at =
            clock_.steady() + std::chrono::nanoseconds(timeout_ns);
        const VkResult r = QueueCallsWrapper::wait(device, fence, timeout_ns);
        if (r == VK_SUCCESS && clock_.steady() < ends_no_sooner_) {
            // A slow run: its work is done, but it reads as finished only at its time.
            const std::chrono::nanoseconds left =
                std::min(ends_no_sooner_, gives_up_at) - clock_.steady();
            if (left > std::chrono::nanoseconds(0)) clock_.sleep(left);
            return clock_.steady() < ends_no_sooner_ ? VK_TIMEOUT : VK_SUCCESS;
        }
        return r;
    }

  private:
    // Blocked inside the driver, where no deadline reaches: no time, of any clock, ends it.
    [[noreturn]] static void block_for_ever() {
        std::promise<void> never;
        never.get_future().wait();
        std::abort();  // a future whose promise is never kept does not become ready
    }

    const Clock& clock_;  // the card's
    // A held run's submission, and the device its wait named.
    struct Held {
        VkQueue queue;
        VkCommandBuffer commands;
        VkFence fence;
        VkDevice device;
    };

    // Set by whoever decides the fault, possibly another thread than the card's.
    std::atomic<FailurePoint> armed_{FailurePoint::none};
    std::atomic<std::int64_t> slow_ns_{0};  // the same, for slow(): nanoseconds, 0 for none
    // The point of the run in flight; the card's thread alone reads and writes it.
    FailurePoint running_ = FailurePoint::none;
    std::chrono::nanoseconds ends_no_sooner_{0};  // the same, for the run's slowness: steady time
    std::atomic<bool> hold_{false};               // hold() for the next run
    bool holding_ = false;                        // the run in flight is held; the card's thread's
    std::mutex held_mutex_;
    std::optional<Held> held_;  // guarded by held_mutex_ (the test's thread finishes it)
};

FailurePoint fault_kind_named(std::string_view name) {
    for (const FaultKind& kind : FAULT_KINDS) {
        if (kind.name == name) return kind.point;
    }
    return FailurePoint::none;
}

FaultInjector::FaultInjector(const Clock& clock) : queue_(std::make_shared<FaultyQueue>(clock)) {}

void FaultInjector::fail_next_run(FailurePoint point) {
    queue_->arm(point);
}

void FaultInjector::slow_next_run(std::chrono::nanoseconds at_least) {
    queue_->slow(at_least);
}

void FaultInjector::hold_next_run() {
    queue_->hold();
}

void FaultInjector::finish_held_run() {
    queue_->finish_held();
}

std::shared_ptr<QueueCalls> FaultInjector::queue() const {
    return queue_;
}

}  // namespace vl::gpu
