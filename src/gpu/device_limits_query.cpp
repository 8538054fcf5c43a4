#include "gpu/device_limits_query.h"

namespace vl::gpu {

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

}  // namespace vl::gpu
