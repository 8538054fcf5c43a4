#pragma once

// The two calls by which every run reaches the card: its commands handed to the queue, and the
// wait for their fence. A device makes them through this seam and nowhere else, so that a test
// can put a wrapper around the real calls (faults/) and fail them as a card would. Included only
// by src/gpu sources.
#include <vulkan/vulkan.h>

#include <cstdint>
#include <memory>

namespace vl::gpu {

class QueueCalls {
  public:
    virtual ~QueueCalls() = default;

    // vkQueueSubmit of the one command buffer; `fence` signals once its work is done.
    virtual VkResult submit(VkQueue queue, VkCommandBuffer commands, VkFence fence) = 0;

    // vkWaitForFences on the one fence, for at most timeout_ns.
    virtual VkResult wait(VkDevice device, VkFence fence, std::uint64_t timeout_ns) = 0;
};

// Vulkan's own calls, which every real card makes; one shared instance without state.
std::shared_ptr<QueueCalls> vulkan_queue_calls();

// Passes every call on to `target`: the base of a wrapper that changes only some of them.
class QueueCallsWrapper : public QueueCalls {
  public:
    explicit QueueCallsWrapper(std::shared_ptr<QueueCalls> target) : target_(std::move(target)) {}

    VkResult submit(VkQueue queue, VkCommandBuffer commands, VkFence fence) override {
        return target_->submit(queue, commands, fence);
    }
    VkResult wait(VkDevice device, VkFence fence, std::uint64_t timeout_ns) override {
        return target_->wait(device, fence, timeout_ns);
    }

  private:
    std::shared_ptr<QueueCalls> target_;
};

}  // namespace vl::gpu
