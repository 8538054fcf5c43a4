#include "gpu/queue_calls.h"

namespace vl::gpu {
namespace {

class VulkanQueueCalls final : public QueueCalls {
  public:
    VkResult submit(VkQueue queue, VkCommandBuffer commands, VkFence fence) override {
        VkSubmitInfo submit{};
        submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
        submit.commandBufferCount = 1;
        submit.pCommandBuffers = &commands;
        return vkQueueSubmit(queue, 1, &submit, fence);
    }

    VkResult wait(VkDevice device, VkFence fence, std::uint64_t timeout_ns) override {
        return vkWaitForFences(device, 1, &fence, VK_TRUE, timeout_ns);
    }
};

}  // namespace

std::shared_ptr<QueueCalls> vulkan_queue_calls() {
    static const auto calls = std::make_shared<VulkanQueueCalls>();
    return calls;
}

}  // namespace vl::gpu
