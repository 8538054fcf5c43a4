#include "gpu/kernel_device.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "gpu/compute_device.h"
#include "gpu/device_limits.h"
#include "gpu/kernel_module.h"
#include "gpu/shader_core_query.h"
#include "gpu/vulkan_objects.h"

namespace vl::gpu {
namespace {

// A fence is waited for in slices, so that a device that reports its loss only to a later
// call is noticed; the wait ends at the run's deadline even if the device never answers.
constexpr auto WAIT_SLICE = std::chrono::seconds(1);

// One of the buffers placed in the device's one memory allocation.
struct PlacedBuffer {
    DeviceObject<VkBuffer> buffer;
    std::uint8_t* mapping = nullptr;  // into the allocation's persistent mapping
};

std::string seconds_text(std::chrono::nanoseconds duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(duration).count());
    return text;
}

DeviceLimits limits_of(const Instance& instance, VkPhysicalDevice physical_device) {
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(physical_device, &properties);
    const VkPhysicalDeviceLimits& l = properties.limits;
    DeviceLimits limits;
    limits.max_image_dimension_1d = l.maxImageDimension1D;
    limits.max_image_dimension_2d = l.maxImageDimension2D;
    limits.max_image_dimension_3d = l.maxImageDimension3D;
    limits.max_image_array_layers = l.maxImageArrayLayers;
    limits.max_bound_descriptor_sets = l.maxBoundDescriptorSets;
    limits.max_descriptor_set_uniform_buffers_dynamic = l.maxDescriptorSetUniformBuffersDynamic;
    limits.max_descriptor_set_storage_buffers_dynamic = l.maxDescriptorSetStorageBuffersDynamic;
    limits.max_per_stage_descriptor_sampled_images = l.maxPerStageDescriptorSampledImages;
    limits.max_per_stage_descriptor_samplers = l.maxPerStageDescriptorSamplers;
    limits.max_per_stage_descriptor_storage_buffers = l.maxPerStageDescriptorStorageBuffers;
    limits.max_per_stage_descriptor_storage_images = l.maxPerStageDescriptorStorageImages;
    limits.max_per_stage_descriptor_uniform_buffers = l.maxPerStageDescriptorUniformBuffers;
    limits.max_uniform_buffer_range = l.maxUniformBufferRange;
    limits.max_storage_buffer_range = l.maxStorageBufferRange;
    limits.max_vertex_input_bindings = l.maxVertexInputBindings;
    limits.max_vertex_input_attributes = l.maxVertexInputAttributes;
    limits.max_vertex_input_binding_stride = l.maxVertexInputBindingStride;
    limits.min_uniform_buffer_offset_alignment = l.minUniformBufferOffsetAlignment;
    limits.min_storage_buffer_offset_alignment = l.minStorageBufferOffsetAlignment;
    limits.max_vertex_output_components = l.maxVertexOutputComponents;
    limits.max_fragment_input_components = l.maxFragmentInputComponents;
    limits.max_color_attachments = l.maxColorAttachments;
    limits.max_compute_shared_memory_size = l.maxComputeSharedMemorySize;
    limits.max_compute_work_group_invocations = l.maxComputeWorkGroupInvocations;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        limits.max_compute_work_group_size[axis] = l.maxComputeWorkGroupSize[axis];
        limits.max_compute_work_group_count[axis] = l.maxComputeWorkGroupCount[axis];
    }
    if (instance.api_version() >= VK_API_VERSION_1_1 &&
        properties.apiVersion >= VK_API_VERSION_1_1) {
        limits.max_memory_allocation_size =
            chained_properties<VkPhysicalDeviceMaintenance3Properties>(
                physical_device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_MAINTENANCE_3_PROPERTIES)
                .maxMemoryAllocationSize;
    }
    return limits;
}

std::optional<std::uint32_t> memory_type(const VkPhysicalDeviceMemoryProperties& memory,
                                         std::uint32_t allowed_types,
                                         VkMemoryPropertyFlags required,
                                         VkMemoryPropertyFlags preferred) {
    for (const VkMemoryPropertyFlags wanted : {required | preferred, required}) {
        for (std::uint32_t i = 0; i < memory.memoryTypeCount; ++i) {
            if ((allowed_types & (1u << i)) != 0 &&
                (memory.memoryTypes[i].propertyFlags & wanted) == wanted) {
                return i;
            }
        }
    }
    return std::nullopt;
}

template <class Handle>
std::uint64_t handle_bits(Handle handle) {
    return reinterpret_cast<std::uint64_t>(handle);
}

}  // namespace

struct KernelDevice::State {
    // Members are destroyed in reverse order: everything made on the device goes before it.
    std::string name;
    bool software = false;
    ShaderCores shader_cores;
    bool int16_module = false;
    KernelModule kernel_module = KernelModule::plain;
    Device device;
    VkQueue queue = nullptr;
    std::uint32_t max_workgroups = 0;
    std::uint32_t params_size = 0;
    std::uint32_t result_size = 0;
    DeviceObject<VkDescriptorSetLayout> set_layout;
    DeviceObject<VkPipelineLayout> pipeline_layout;
    std::vector<DeviceObject<VkPipeline>> pipelines;
    // The three buffers share one host-visible, coherent allocation (freed after them).
    DeviceObject<VkDeviceMemory> memory;
    PlacedBuffer params;    // written by the host before each submission
    PlacedBuffer result;    // cleared on the device at the start of each run
    PlacedBuffer readback;  // read by the host after the fence
    DeviceObject<VkDescriptorPool> descriptor_pool;
    VkDescriptorSet descriptor_set = VK_NULL_HANDLE;  // freed with its pool
    // run_commands is re-recorded after a reset of its whole pool; empty_commands, recorded
    // once, lives in a pool of its own so that the reset leaves it alone.
    DeviceObject<VkCommandPool> command_pool;
    VkCommandBuffer run_commands = nullptr;  // freed with its pool
    DeviceObject<VkCommandPool> empty_pool;
    VkCommandBuffer empty_commands = nullptr;  // freed with its pool
    DeviceObject<VkFence> fence;
    // Never submitted, so it never signals: the fault hook of a card that hangs waits on it.
    DeviceObject<VkFence> silent_fence;

    // (pipeline, workgroups) that run_commands holds; re-recorded only when they change.
    std::optional<std::pair<std::size_t, std::uint32_t>> recorded;
    // The first failure; once set the device is unusable.
    std::optional<std::string> failure;
    // Work that never finished: destroying the objects it uses is not allowed, so they are
    // left behind when the device goes.
    bool work_outstanding = false;
    FailurePoint simulated_failure = FailurePoint::none;

    ~State() {
        // Nothing may be destroyed while the device still uses it.
        if (device.handle() != nullptr && !work_outstanding) {
            static_cast<void>(vkDeviceWaitIdle(device.handle()));
        }
    }

    VkDevice vk() const { return device.handle(); }

    void name_object(VkObjectType type, std::uint64_t handle, const char* label) const {
        device.instance().set_object_name(vk(), type, handle, label);
    }

    Result<PlacedBuffer> create_buffer(const char* label, std::uint32_t size,
                                       VkBufferUsageFlags usage) {
        VkBufferCreateInfo info{};
        info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
        info.size = size;
        info.usage = usage;
        info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
        VkBuffer buffer = VK_NULL_HANDLE;
        const VkResult r = vkCreateBuffer(vk(), &info, nullptr, &buffer);
        if (r != VK_SUCCESS) return Error{vk_failure("vkCreateBuffer", r)};
        name_object(VK_OBJECT_TYPE_BUFFER, handle_bits(buffer), label);
        return PlacedBuffer{DeviceObject<VkBuffer>(vk(), buffer, vkDestroyBuffer), nullptr};
    }

    // One allocation for the three small buffers, host-visible and coherent (the host writes
    // the parameters and reads the result copy), device-local where the card has such memory.
    Result<void> place_buffers(const VkPhysicalDeviceMemoryProperties& properties);

    Result<void> create_fence(DeviceObject<VkFence>& out) {
        VkFenceCreateInfo info{};
        info.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
        VkFence handle = VK_NULL_HANDLE;
        const VkResult r = vkCreateFence(vk(), &info, nullptr, &handle);
        if (r != VK_SUCCESS) return Error{vk_failure("vkCreateFence", r)};
        out = DeviceObject<VkFence>(vk(), handle, vkDestroyFence);
        return {};
    }

    // What the device is, as its driver reports it, and the name it goes by in debuggers.
    void describe(VkPhysicalDevice physical_device, std::string_view device_label,
                  bool uses_int16_module);

    // Everything a run uses, made on the device just created: the pipelines, the buffers and
    // their descriptor set, the fences, the queue and the command buffers.
    Result<void> build(VkPhysicalDevice physical_device, std::uint32_t queue_family,
                       const KernelSetup& setup, std::span<const std::uint32_t> spirv);
    // One pipeline per variant of the setup, from the module's SPIR-V.
    Result<void> create_pipelines(const KernelSetup& setup, std::span<const std::uint32_t> spirv);
    // The params, result and readback buffers, placed in one allocation.
    Result<void> create_buffers(VkPhysicalDevice physical_device);
    // One descriptor set for the life of the device: the buffers never change.
    Result<void> create_descriptor_set();
    // Two pools without the per-buffer reset flag, one buffer each, reset with its pool; the
    // empty buffer is recorded once, here.
    Result<void> create_command_buffers(std::uint32_t queue_family);
    Result<VkCommandBuffer> command_buffer_in_new_pool(std::uint32_t queue_family,
                                                       DeviceObject<VkCommandPool>& pool_out);
    Result<void> record(std::size_t variant, std::uint32_t workgroups);
    // Gives up, and leaves the work outstanding, when the fence has not signalled `deadline`
    // after the submission.
    Result<void> submit_and_wait(VkCommandBuffer commands, std::chrono::nanoseconds deadline);

    Error fail(std::string message) {
        failure = message;
        recorded.reset();
        return Error{std::move(message)};
    }

    // Whether work left outstanding has ended since: its fence signalled late, or the device
    // was lost, which completes nothing more.
    bool outstanding_work_ended() const {
        const VkResult r = vkGetFenceStatus(vk(), fence.get());
        return r == VK_SUCCESS || r == VK_ERROR_DEVICE_LOST;
    }

    [[noreturn]] static void freeze_for_ever() {
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
};

void KernelDevice::State::describe(VkPhysicalDevice physical_device, std::string_view device_label,
                                   bool uses_int16_module) {
    const std::string label(device_label);
    name_object(VK_OBJECT_TYPE_DEVICE, handle_bits(vk()), label.c_str());
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(physical_device, &properties);
    name = properties.deviceName;
    software = properties.deviceType == VK_PHYSICAL_DEVICE_TYPE_CPU;
    int16_module = uses_int16_module;
    max_workgroups = properties.limits.maxComputeWorkGroupCount[0];
    shader_cores = query_shader_cores(device.instance(), physical_device);
}

Result<void> KernelDevice::State::build(VkPhysicalDevice physical_device,
                                        std::uint32_t queue_family, const KernelSetup& setup,
                                        std::span<const std::uint32_t> spirv) {
    params_size = setup.params_size;
    result_size = setup.result_size;
    if (auto made = create_pipelines(setup, spirv); !made) return made;
    if (auto made = create_buffers(physical_device); !made) return made;
    if (auto made = create_descriptor_set(); !made) return made;
    if (auto made = create_fence(fence); !made) return made;
    if (auto made = create_fence(silent_fence); !made) return made;
    vkGetDeviceQueue(vk(), queue_family, 0, &queue);
    return create_command_buffers(queue_family);
}

Result<void> KernelDevice::State::create_pipelines(const KernelSetup& setup,
                                                   std::span<const std::uint32_t> spirv) {
    // Set 0: the uniform parameters at binding 0, the storage result at binding 1.
    auto layouts = create_kernel_layouts(vk());
    if (!layouts) return layouts.error();
    set_layout = std::move(layouts.value().set);
    pipeline_layout = std::move(layouts.value().pipeline);

    auto module = create_shader_module(vk(), spirv);
    if (!module) return module.error();
    const std::string kernel_label(setup.kernel_label);
    name_object(VK_OBJECT_TYPE_SHADER_MODULE, handle_bits(module.value().get()),
                kernel_label.c_str());
    for (const SpecializationValues& variant : setup.variants) {
        auto pipeline =
            create_kernel_pipeline(vk(), module.value().get(), pipeline_layout.get(), variant);
        if (!pipeline) return pipeline.error();
        name_object(VK_OBJECT_TYPE_PIPELINE, handle_bits(pipeline.value().get()),
                    kernel_label.c_str());
        pipelines.push_back(std::move(pipeline).value());
    }
    return {};
}

Result<void> KernelDevice::State::create_buffers(VkPhysicalDevice physical_device) {
    VkPhysicalDeviceMemoryProperties memory_properties{};
    vkGetPhysicalDeviceMemoryProperties(physical_device, &memory_properties);
    auto made =
        create_buffer("params", params_size,
                      VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    if (!made) return made.error();
    params = std::move(made).value();
    made = create_buffer("result", result_size,
                         VK_BUFFER_USAGE_STORAGE_BUFFER_BIT | VK_BUFFER_USAGE_TRANSFER_SRC_BIT |
                             VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    if (!made) return made.error();
    result = std::move(made).value();
    made = create_buffer("readback", result_size, VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    if (!made) return made.error();
    readback = std::move(made).value();
    if (auto placed = place_buffers(memory_properties); !placed) return placed;
    std::memset(params.mapping, 0, params_size);
    return {};
}

Result<void> KernelDevice::State::create_descriptor_set() {
    std::array<VkDescriptorPoolSize, 2> pool_sizes{};
    pool_sizes[0].type = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
    pool_sizes[0].descriptorCount = 1;
    pool_sizes[1].type = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    pool_sizes[1].descriptorCount = 1;
    VkDescriptorPoolCreateInfo pool_info{};
    pool_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    pool_info.maxSets = 1;
    pool_info.poolSizeCount = static_cast<std::uint32_t>(pool_sizes.size());
    pool_info.pPoolSizes = pool_sizes.data();
    VkDescriptorPool pool_handle = VK_NULL_HANDLE;
    VkResult r = vkCreateDescriptorPool(vk(), &pool_info, nullptr, &pool_handle);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateDescriptorPool", r)};
    descriptor_pool = DeviceObject<VkDescriptorPool>(vk(), pool_handle, vkDestroyDescriptorPool);
    const VkDescriptorSetLayout set_layout_handle = set_layout.get();
    VkDescriptorSetAllocateInfo set_allocate{};
    set_allocate.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
    set_allocate.descriptorPool = pool_handle;
    set_allocate.descriptorSetCount = 1;
    set_allocate.pSetLayouts = &set_layout_handle;
    r = vkAllocateDescriptorSets(vk(), &set_allocate, &descriptor_set);
    if (r != VK_SUCCESS) return Error{vk_failure("vkAllocateDescriptorSets", r)};

    VkDescriptorBufferInfo params_range{params.buffer.get(), 0, VK_WHOLE_SIZE};
    VkDescriptorBufferInfo result_range{result.buffer.get(), 0, VK_WHOLE_SIZE};
    std::array<VkWriteDescriptorSet, 2> writes{};
    writes[0].sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
    writes[0].dstSet = descriptor_set;
    writes[0].dstBinding = 0;
    writes[0].descriptorCount = 1;
    writes[0].descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
    writes[0].pBufferInfo = &params_range;
    writes[1] = writes[0];
    writes[1].dstBinding = 1;
    writes[1].descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    writes[1].pBufferInfo = &result_range;
    vkUpdateDescriptorSets(vk(), static_cast<std::uint32_t>(writes.size()), writes.data(), 0,
                           nullptr);
    return {};
}

Result<VkCommandBuffer> KernelDevice::State::command_buffer_in_new_pool(
    std::uint32_t queue_family, DeviceObject<VkCommandPool>& pool_out) {
    VkCommandPoolCreateInfo pool_info{};
    pool_info.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
    pool_info.queueFamilyIndex = queue_family;
    VkCommandPool pool = VK_NULL_HANDLE;
    VkResult r = vkCreateCommandPool(vk(), &pool_info, nullptr, &pool);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateCommandPool", r)};
    pool_out = DeviceObject<VkCommandPool>(vk(), pool, vkDestroyCommandPool);
    VkCommandBufferAllocateInfo allocate{};
    allocate.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    allocate.commandPool = pool;
    allocate.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    allocate.commandBufferCount = 1;
    VkCommandBuffer buffer = nullptr;
    r = vkAllocateCommandBuffers(vk(), &allocate, &buffer);
    if (r != VK_SUCCESS) return Error{vk_failure("vkAllocateCommandBuffers", r)};
    return buffer;
}

Result<void> KernelDevice::State::create_command_buffers(std::uint32_t queue_family) {
    auto commands = command_buffer_in_new_pool(queue_family, command_pool);
    if (!commands) return commands.error();
    run_commands = commands.value();
    commands = command_buffer_in_new_pool(queue_family, empty_pool);
    if (!commands) return commands.error();
    empty_commands = commands.value();

    VkCommandBufferBeginInfo begin{};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    VkResult r = vkBeginCommandBuffer(empty_commands, &begin);
    if (r == VK_SUCCESS) r = vkEndCommandBuffer(empty_commands);
    if (r != VK_SUCCESS) return Error{vk_failure("vkEndCommandBuffer", r)};
    return {};
}

Result<void> KernelDevice::State::place_buffers(
    const VkPhysicalDeviceMemoryProperties& properties) {
    PlacedBuffer* const buffers[] = {&params, &result, &readback};
    std::array<VkDeviceSize, 3> offsets{};
    VkDeviceSize size = 0;
    std::uint32_t allowed_types = ~0u;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        VkMemoryRequirements needs{};
        vkGetBufferMemoryRequirements(vk(), buffers[i]->buffer.get(), &needs);
        const VkDeviceSize alignment = needs.alignment == 0 ? 1 : needs.alignment;
        offsets[i] = (size + alignment - 1) / alignment * alignment;
        size = offsets[i] + needs.size;
        allowed_types &= needs.memoryTypeBits;
    }
    constexpr VkMemoryPropertyFlags HOST =
        VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    const auto type =
        memory_type(properties, allowed_types, HOST, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    if (!type) return Error{"no host-visible coherent memory type for the kernel's buffers"};

    VkMemoryAllocateInfo allocate{};
    allocate.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
    allocate.allocationSize = size;
    allocate.memoryTypeIndex = *type;
    VkDeviceMemory allocation = VK_NULL_HANDLE;
    VkResult r = vkAllocateMemory(vk(), &allocate, nullptr, &allocation);
    if (r != VK_SUCCESS) return Error{vk_failure("vkAllocateMemory", r)};
    memory = DeviceObject<VkDeviceMemory>(vk(), allocation, vkFreeMemory);
    void* mapping = nullptr;
    // Mapped for the device's life; unmapped when the memory is freed.
    r = vkMapMemory(vk(), allocation, 0, VK_WHOLE_SIZE, 0, &mapping);
    if (r != VK_SUCCESS) return Error{vk_failure("vkMapMemory", r)};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        r = vkBindBufferMemory(vk(), buffers[i]->buffer.get(), allocation, offsets[i]);
        if (r != VK_SUCCESS) return Error{vk_failure("vkBindBufferMemory", r)};
        buffers[i]->mapping = static_cast<std::uint8_t*>(mapping) + offsets[i];
    }
    return {};
}

Result<void> KernelDevice::State::record(std::size_t variant, std::uint32_t workgroups) {
    recorded.reset();
    // The pool holds run_commands alone, which is not pending: the last run was waited for.
    VkResult r = vkResetCommandPool(vk(), command_pool.get(), 0);
    if (r != VK_SUCCESS) return fail(vk_failure("vkResetCommandPool", r));
    VkCommandBufferBeginInfo begin{};
    begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
    r = vkBeginCommandBuffer(run_commands, &begin);
    if (r != VK_SUCCESS) return fail(vk_failure("vkBeginCommandBuffer", r));

    const auto barrier = [this](VkPipelineStageFlags src_stage, VkAccessFlags src_access,
                                VkPipelineStageFlags dst_stage, VkAccessFlags dst_access) {
        VkMemoryBarrier memory_barrier{};
        memory_barrier.sType = VK_STRUCTURE_TYPE_MEMORY_BARRIER;
        memory_barrier.srcAccessMask = src_access;
        memory_barrier.dstAccessMask = dst_access;
        vkCmdPipelineBarrier(run_commands, src_stage, dst_stage, 0, 1, &memory_barrier, 0, nullptr,
                             0, nullptr);
    };

    // The previous run's dispatch and copy are over before the result is cleared. (The
    // parameters, written by the host before the submission, are visible to the whole
    // submission without a barrier.)
    barrier(VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT | VK_PIPELINE_STAGE_TRANSFER_BIT,
            VK_ACCESS_SHADER_WRITE_BIT | VK_ACCESS_TRANSFER_WRITE_BIT,
            VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT);
    vkCmdFillBuffer(run_commands, result.buffer.get(), 0, result_size, 0);
    barrier(VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT,
            VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT,
            VK_ACCESS_SHADER_READ_BIT | VK_ACCESS_SHADER_WRITE_BIT);
    if (workgroups > 0) {
        vkCmdBindPipeline(run_commands, VK_PIPELINE_BIND_POINT_COMPUTE, pipelines[variant].get());
        vkCmdBindDescriptorSets(run_commands, VK_PIPELINE_BIND_POINT_COMPUTE, pipeline_layout.get(),
                                0, 1, &descriptor_set, 0, nullptr);
        vkCmdDispatch(run_commands, workgroups, 1, 1);
    }
    barrier(VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT | VK_PIPELINE_STAGE_TRANSFER_BIT,
            VK_ACCESS_SHADER_WRITE_BIT | VK_ACCESS_TRANSFER_WRITE_BIT,
            VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_READ_BIT);
    VkBufferCopy copy{0, 0, result_size};
    vkCmdCopyBuffer(run_commands, result.buffer.get(), readback.buffer.get(), 1, &copy);
    barrier(VK_PIPELINE_STAGE_TRANSFER_BIT, VK_ACCESS_TRANSFER_WRITE_BIT,
            VK_PIPELINE_STAGE_HOST_BIT, VK_ACCESS_HOST_READ_BIT);

    r = vkEndCommandBuffer(run_commands);
    if (r != VK_SUCCESS) return fail(vk_failure("vkEndCommandBuffer", r));
    recorded = std::make_pair(variant, workgroups);
    return {};
}

Result<void> KernelDevice::State::submit_and_wait(VkCommandBuffer commands,
                                                  std::chrono::nanoseconds deadline) {
    VkFence fence_handle = fence.get();
    VkResult r = vkResetFences(vk(), 1, &fence_handle);
    if (r != VK_SUCCESS) return fail(vk_failure("vkResetFences", r));

    VkSubmitInfo submit{};
    submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    submit.commandBufferCount = 1;
    submit.pCommandBuffers = &commands;
    const FailurePoint simulated = std::exchange(simulated_failure, FailurePoint::none);
    const auto started = std::chrono::steady_clock::now();
    if (simulated == FailurePoint::freeze) freeze_for_ever();
    if (simulated == FailurePoint::submit) {
        r = VK_ERROR_DEVICE_LOST;
    } else if (simulated == FailurePoint::stuck) {
        r = VK_SUCCESS;  // nothing reaches the queue: the fence never signals
    } else {
        r = vkQueueSubmit(queue, 1, &submit, fence_handle);
    }
    // A failed submission leaves the resources as they were, or the device is lost: either
    // way nothing of it runs on.
    if (r != VK_SUCCESS) return fail(vk_failure("vkQueueSubmit", r));

    if (simulated == FailurePoint::wait) {
        // The real work was submitted: let it finish, then report the loss.
        const auto ns = static_cast<std::uint64_t>(deadline.count());
        work_outstanding = vkWaitForFences(vk(), 1, &fence_handle, VK_TRUE, ns) != VK_SUCCESS;
        return fail(vk_failure("vkWaitForFences", VK_ERROR_DEVICE_LOST));
    }
    // A card that hangs: the work was submitted, but the wait is for a fence that no
    // submission will ever signal, exactly as if the work never finished.
    const bool hangs = simulated == FailurePoint::hang || simulated == FailurePoint::stuck;
    VkFence awaited = hangs ? silent_fence.get() : fence_handle;

    const auto give_up_at = started + deadline;
    for (;;) {
        const auto left = give_up_at - std::chrono::steady_clock::now();
        const auto slice =
            std::clamp<std::chrono::nanoseconds>(left, std::chrono::nanoseconds(0), WAIT_SLICE);
        r = vkWaitForFences(vk(), 1, &awaited, VK_TRUE, static_cast<std::uint64_t>(slice.count()));
        if (r == VK_SUCCESS) return {};
        if (r != VK_TIMEOUT) {
            // A lost device completes nothing more; other failures leave the state unknown.
            work_outstanding = r != VK_ERROR_DEVICE_LOST;
            return fail(vk_failure("vkWaitForFences", r));
        }
        if (left <= std::chrono::nanoseconds(0)) {
            // The last wait had no time left, so the work was not done at the deadline even
            // if this thread was held up after an earlier slice.
            work_outstanding = true;
            return fail("the card did not complete its work within " + seconds_text(deadline));
        }
    }
}

namespace {

// Objects that unfinished work may still use are left behind rather than destroyed under it:
// the card is dead by then and the process goes on without it. They are kept here, for the
// rest of the process, rather than dropped, so that they stay reachable.
std::mutex abandoned_mutex;
// Guarded by abandoned_mutex; never destroyed, not even at exit.
auto* const abandoned = new std::vector<std::unique_ptr<KernelDevice::State>>();

// True when the device had to be left behind.
bool dispose(std::unique_ptr<KernelDevice::State>& state) {
    if (state && state->work_outstanding && state->outstanding_work_ended()) {
        state->work_outstanding = false;  // late, but done: the device can go
    }
    const bool left_behind = state && state->work_outstanding;
    if (left_behind) {
        const std::lock_guard<std::mutex> lock(abandoned_mutex);
        abandoned->push_back(std::move(state));
    }
    state.reset();
    return left_behind;
}

}  // namespace

KernelDevice::KernelDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}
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

Result<KernelDevice> KernelDevice::open(Adapter&& adapter, const KernelSetup& setup) {
    // The adapter is released when this function returns, whatever the outcome.
    Adapter taken = std::move(adapter);
    const Adapter::State& adapter_state = taken.state();
    const VkPhysicalDevice physical_device = adapter_state.physical_device;

    if (auto shortfall =
            find_limit_shortfall(limits_of(*adapter_state.instance, physical_device))) {
        return Error{*shortfall};
    }
    const auto family = compute_queue_family(physical_device);
    if (!family) return Error{"no queue family with compute support"};
    // The module decides the one optional feature a kernel may need.
    const ChosenModule module = choose_module(physical_device, setup);
    auto device = create_compute_device(adapter_state.instance, physical_device, *family, module);
    if (!device) return device.error();

    auto state = std::make_unique<State>();
    state->device = std::move(device).value();
    state->describe(physical_device, setup.device_label, module.needs_int16);
    state->kernel_module = module.kind;
    if (auto built = state->build(physical_device, *family, setup, module.spirv); !built) {
        return built.error();
    }
    return KernelDevice(std::move(state));
}

Result<void> KernelDevice::run(std::size_t variant, std::span<const std::uint8_t> params,
                               std::uint32_t workgroups, std::span<std::uint8_t> result_out,
                               std::chrono::nanoseconds deadline) {
    if (!state_) return Error{"device not open"};
    State& s = *state_;
    if (s.failure) return Error{"device unusable after " + *s.failure};
    // Mistakes of the caller, refused before anything reaches the device.
    if (variant >= s.pipelines.size()) return Error{"no pipeline " + std::to_string(variant)};
    if (params.size() != s.params_size || result_out.size() != s.result_size) {
        return Error{"parameter or result size does not match the kernel's blocks"};
    }
    if (workgroups > s.max_workgroups) {
        return Error{std::to_string(workgroups) + " workgroups exceed the device's limit of " +
                     std::to_string(s.max_workgroups)};
    }

    std::memcpy(s.params.mapping, params.data(), params.size());
    if (s.recorded != std::make_pair(variant, workgroups)) {
        if (auto recorded = s.record(variant, workgroups); !recorded) return recorded;
    }
    if (auto done = s.submit_and_wait(s.run_commands, deadline); !done) return done;
    std::memcpy(result_out.data(), s.readback.mapping, result_out.size());
    return {};
}

Result<void> KernelDevice::run_empty(std::chrono::nanoseconds deadline) {
    if (!state_) return Error{"device not open"};
    if (state_->failure) return Error{"device unusable after " + *state_->failure};
    return state_->submit_and_wait(state_->empty_commands, deadline);
}

std::string_view KernelDevice::device_name() const {
    return state_ ? std::string_view(state_->name) : std::string_view();
}

bool KernelDevice::is_software() const {
    return state_ && state_->software;
}

ShaderCores KernelDevice::shader_cores() const {
    return state_ ? state_->shader_cores : ShaderCores{};
}

bool KernelDevice::uses_int16_module() const {
    return state_ && state_->int16_module;
}

KernelModule KernelDevice::module() const {
    return state_ ? state_->kernel_module : KernelModule::plain;
}

bool is_software_rasteriser(Adapter& adapter) {
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(adapter.state().physical_device, &properties);
    return properties.deviceType == VK_PHYSICAL_DEVICE_TYPE_CPU;
}

ShaderCores shader_cores_of(Adapter& adapter) {
    return query_shader_cores(*adapter.state().instance, adapter.state().physical_device);
}

void KernelDevice::simulate_failure(FailurePoint point) {
    if (state_) state_->simulated_failure = point;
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
    for (auto& state : states) state->work_outstanding = false;
}

}  // namespace vl::gpu
