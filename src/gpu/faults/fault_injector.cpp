#include "gpu/faults/fault_injector.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "gpu/queue_calls.h"

namespace vl::gpu {

// Vulkan's calls, except that the run after arm() fails at its point. The point is taken at
// the submission; the wait that follows fails the same way.
class FaultyQueue final : public QueueCallsWrapper {
  public:
    FaultyQueue() : QueueCallsWrapper(vulkan_queue_calls()) {}

    void arm(FailurePoint point) { armed_.store(point); }

    VkResult submit(VkQueue queue, VkCommandBuffer commands, VkFence fence) override {
        running_ = armed_.exchange(FailurePoint::none);
        switch (running_) {
            case FailurePoint::freeze:
                for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
            case FailurePoint::submit:
                return VK_ERROR_DEVICE_LOST;
            case FailurePoint::stuck:
                return VK_SUCCESS;  // nothing reaches the queue: the fence never signals
            case FailurePoint::late: {
                const std::lock_guard<std::mutex> lock(held_mutex_);
                held_ = Held{queue, commands, fence, nullptr};
                return VK_SUCCESS;  // until finish_late_work
            }
            default:
                return QueueCallsWrapper::submit(queue, commands, fence);
        }
    }

    VkResult wait(VkDevice device, VkFence fence, std::uint64_t timeout_ns) override {
        if (running_ == FailurePoint::late) {
            const std::lock_guard<std::mutex> lock(held_mutex_);
            if (held_) held_->device = device;
        }
        if (running_ == FailurePoint::hang || running_ == FailurePoint::stuck ||
            running_ == FailurePoint::late) {
            // As if the work never finished: the wait takes its whole time and times out.
            std::this_thread::sleep_for(std::chrono::nanoseconds(timeout_ns));
            return VK_TIMEOUT;
        }
        const VkResult r = QueueCallsWrapper::wait(device, fence, timeout_ns);
        // A lost card, once the real work it was given is over.
        if (running_ == FailurePoint::wait && r == VK_SUCCESS) return VK_ERROR_DEVICE_LOST;
        return r;
    }

    void finish_late_work() {
        const std::lock_guard<std::mutex> lock(held_mutex_);
        if (!held_) return;
        if (QueueCallsWrapper::submit(held_->queue, held_->commands, held_->fence) == VK_SUCCESS &&
            held_->device != nullptr) {
            QueueCallsWrapper::wait(held_->device, held_->fence, UINT64_MAX);
        }
        held_.reset();
    }

  private:
    // A late run's submission, and the device its wait named.
    struct Held {
        VkQueue queue;
        VkCommandBuffer commands;
        VkFence fence;
        VkDevice device;
    };
    std::mutex held_mutex_;
    std::optional<Held> held_;  // guarded by held_mutex_
    // Set by whoever decides the fault, possibly another thread than the card's.
    std::atomic<FailurePoint> armed_{FailurePoint::none};
    // The point of the run in flight; the card's thread alone reads and writes it.
    FailurePoint running_ = FailurePoint::none;
};

FaultInjector::FaultInjector() : queue_(std::make_shared<FaultyQueue>()) {}

void FaultInjector::fail_next_run(FailurePoint point) {
    queue_->arm(point);
}

void FaultInjector::finish_late_work() {
    queue_->finish_late_work();
}

std::shared_ptr<QueueCalls> FaultInjector::queue() const {
    return queue_;
}

}  // namespace vl::gpu
