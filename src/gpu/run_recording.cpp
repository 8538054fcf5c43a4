#include "gpu/run_recording.h"

namespace vl::gpu {
namespace {

Result<VkCommandBuffer> command_buffer_in_new_pool(VkDevice device, std::uint32_t queue_family,
                                                   DeviceObject<VkCommandPool>& pool_out) {
    VkCommandPoolCreateInfo pool_info{};
    pool_info.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
    pool_info.queueFamilyIndex = queue_family;
    VkCommandPool pool = VK_NULL_HANDLE;
    VkResult r = vkCreateCommandPool(device, &pool_info, nullptr, &pool);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateCommandPool", r)};
    pool_out = DeviceObject<VkCommandPool>(device, pool, vkDestroyCommandPool);
    VkCommandBufferAllocateInfo allocate{};
    allocate.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    allocate.commandPool = pool;
    allocate.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    allocate.commandBufferCount = 1;
    VkCommandBuffer buffer = nullptr;
    r = vkAllocateCommandBuffers(device, &allocate, &buffer);
    if (r != VK_SUCCESS) return Error{vk_failure("vkAllocateCommandBuffers", r)};
    return buffer;
}

void memory_barrier(VkCommandBuffer commands, VkPipelineStageFlags src_stage,
                    VkAccessFlags src_access, VkPipelineStageFlags dst_stage,
                    VkAccessFlags dst_access) {
    VkMemoryBarrier barrier{};
    barrier.sType = VK_STRUCTURE_TYPE_MEMORY_BARRIER;
    barrier.srcAccessMask = src_access;
    barrier.dstAccessMask = dst_access;
    vkCmdPipelineBarrier(commands, src_stage, dst_stage, 0, 1, &barrier, 0, nullptr, 0, nullptr);
}

}  // namespace

Result<RunRecording> RunRecording::create(VkDevice device, std::uint32_t queue_family) {
    RunRecording made;
    made.device_ = device;
    auto commands = command_buffer_in_new_pool(device, queue_family, made.run_pool_);
    if (!commands) return commands.error();
    made.run_commands_ = commands.value();
    commands = command_buffer_in_new_pool(device, queue_family, made.empty_pool_);
    if (!commands) return commands.error();
    made.empty_commands_ = commands.value();

    VkCommandBufferBeginInfo begin{};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    VkResult r = vkBeginCommandBuffer(made.empty_commands_, &begin);
    if (r == VK_SUCCESS) r = vkEndCommandBuffer(made.empty_commands_);
    if (r != VK_SUCCESS) return Error{vk_failure("vkEndCommandBuffer", r)};
    return made;
}

Result<VkCommandBuffer> RunRecording::for_run(const KernelPipelines& pipelines,
                                              const KernelBuffers& buffers,
                                              std::uint32_t result_size, std::size_t variant,
                                              std::uint32_t workgroups) {
    if (recorded_ != std::make_pair(variant, workgroups)) {
        recorded_.reset();
        if (auto made = record(pipelines, buffers, result_size, variant, workgroups); !made) {
            return made.error();
        }
        recorded_ = std::make_pair(variant, workgroups);
    }
    return run_commands_;
}

Result<void> RunRecording::record(const KernelPipelines& pipelines, const KernelBuffers& buffers,
                                  std::uint32_t result_size, std::size_t variant,
                                  std::uint32_t workgroups) {
    // The pool holds run_commands_ alone, which is not pending: the last run was waited for.
    VkResult r = vkResetCommandPool(device_, run_pool_.get(), 0);
    if (r != VK_SUCCESS) return Error{vk_failure("vkResetCommandPool", r)};
    VkCommandBufferBeginInfo begin{};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    r = vkBeginCommandBuffer(run_commands_, &begin);
    if (r != VK_SUCCESS) return Error{vk_failure("vkBeginCommandBuffer", r)};

    // The previous run's dispatch and copy are over before the result is cleared. (The
    // parameters, written by the host before the submission, are visible to the whole
    // submission without a barrier.)
    memory_barrier(run_commands_,
                   VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT | VK_PIPELINE_STAGE_TRANSFER_BIT,
                   VK_ACCESS_SHADER_WRITE_BIT | VK_ACCESS_TRANSFER_WRITE_BIT,
                   VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT);
    vkCmdFillBuffer(run_commands_, buffers.result.buffer.get(), 0, result_size, 0);
    memory_barrier(run_commands_, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT,
                   VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT,
                   VK_ACCESS_SHADER_READ_BIT | VK_ACCESS_SHADER_WRITE_BIT);
    if (workgroups > 0) {
        vkCmdBindPipeline(run_commands_, VK_PIPELINE_BIND_POINT_COMPUTE,
                          pipelines.pipelines[variant].get());
        vkCmdBindDescriptorSets(run_commands_, VK_PIPELINE_BIND_POINT_COMPUTE,
                                pipelines.layout.get(), 0, 1, &buffers.descriptor_set, 0, nullptr);
        vkCmdDispatch(run_commands_, workgroups, 1, 1);
    }
    memory_barrier(run_commands_,
                   VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT | VK_PIPELINE_STAGE_TRANSFER_BIT,
                   VK_ACCESS_SHADER_WRITE_BIT | VK_ACCESS_TRANSFER_WRITE_BIT,
                   VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_READ_BIT);
    VkBufferCopy copy{0, 0, result_size};
    vkCmdCopyBuffer(run_commands_, buffers.result.buffer.get(), buffers.readback.buffer.get(), 1,
                    &copy);
    memory_barrier(run_commands_, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT,
                   VK_PIPELINE_STAGE_HOST_BIT, VK_ACCESS_HOST_READ_BIT);

    r = vkEndCommandBuffer(run_commands_);
    if (r != VK_SUCCESS) return Error{vk_failure("vkEndCommandBuffer", r)};
    return {};
}

}  // namespace vl::gpu
