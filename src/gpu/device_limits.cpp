#include "gpu/device_limits.h"

#include <array>

#include "base/dispatch_limits.h"

namespace vl::gpu {
namespace {

enum class Bound { at_least, at_most };

struct Requirement {
    const char* name;  // as the driver reports it
    std::uint64_t DeviceLimits::*field;
    std::uint64_t required;
    Bound bound;
};

// Limits with a Vulkan counterpart. maxBindingsPerBindGroup, maxColorAttachmentBytesPerSample
// and the subgroup, push-constant and binding-count requests have none and are not checked.
constexpr std::array<Requirement, 24> REQUIREMENTS = {{
    {"maxImageDimension1D", &DeviceLimits::max_image_dimension_1d, 2048, Bound::at_least},
    {"maxImageDimension2D", &DeviceLimits::max_image_dimension_2d, 2048, Bound::at_least},
    {"maxImageDimension3D", &DeviceLimits::max_image_dimension_3d, 256, Bound::at_least},
    {"maxImageArrayLayers", &DeviceLimits::max_image_array_layers, 256, Bound::at_least},
    {"maxBoundDescriptorSets", &DeviceLimits::max_bound_descriptor_sets, 4, Bound::at_least},
    {"maxDescriptorSetUniformBuffersDynamic",
     &DeviceLimits::max_descriptor_set_uniform_buffers_dynamic, 8, Bound::at_least},
    {"maxDescriptorSetStorageBuffersDynamic",
     &DeviceLimits::max_descriptor_set_storage_buffers_dynamic, 4, Bound::at_least},
    {"maxPerStageDescriptorSampledImages", &DeviceLimits::max_per_stage_descriptor_sampled_images,
     16, Bound::at_least},
    {"maxPerStageDescriptorSamplers", &DeviceLimits::max_per_stage_descriptor_samplers, 16,
     Bound::at_least},
    {"maxPerStageDescriptorStorageBuffers", &DeviceLimits::max_per_stage_descriptor_storage_buffers,
     4, Bound::at_least},
    {"maxPerStageDescriptorStorageImages", &DeviceLimits::max_per_stage_descriptor_storage_images,
     4, Bound::at_least},
    {"maxPerStageDescriptorUniformBuffers", &DeviceLimits::max_per_stage_descriptor_uniform_buffers,
     12, Bound::at_least},
    {"maxUniformBufferRange", &DeviceLimits::max_uniform_buffer_range, 16'384, Bound::at_least},
    {"maxStorageBufferRange", &DeviceLimits::max_storage_buffer_range, 134'217'728,
     Bound::at_least},
    {"maxVertexInputBindings", &DeviceLimits::max_vertex_input_bindings, 8, Bound::at_least},
    {"maxVertexInputAttributes", &DeviceLimits::max_vertex_input_attributes, 16, Bound::at_least},
    {"maxVertexInputBindingStride", &DeviceLimits::max_vertex_input_binding_stride, 2048,
     Bound::at_least},
    {"minUniformBufferOffsetAlignment", &DeviceLimits::min_uniform_buffer_offset_alignment, 256,
     Bound::at_most},
    {"minStorageBufferOffsetAlignment", &DeviceLimits::min_storage_buffer_offset_alignment, 256,
     Bound::at_most},
    {"maxVertexOutputComponents", &DeviceLimits::max_vertex_output_components, 60, Bound::at_least},
    {"maxFragmentInputComponents", &DeviceLimits::max_fragment_input_components, 60,
     Bound::at_least},
    {"maxColorAttachments", &DeviceLimits::max_color_attachments, 8, Bound::at_least},
    {"maxComputeSharedMemorySize", &DeviceLimits::max_compute_shared_memory_size, 16'352,
     Bound::at_least},
    {"maxComputeWorkGroupInvocations", &DeviceLimits::max_compute_work_group_invocations, 256,
     Bound::at_least},
}};

constexpr std::array<std::uint64_t, 3> REQUIRED_WORKGROUP_SIZE = {256, 256, 64};
constexpr std::uint64_t REQUIRED_MAX_BUFFER_SIZE = 268'435'456;

std::string shortfall(const std::string& name, std::uint64_t value, std::uint64_t required,
                      Bound bound) {
    return name + " is " + std::to_string(value) + ", " +
           (bound == Bound::at_least ? "at least " : "at most ") + std::to_string(required) +
           " required";
}

}  // namespace

std::optional<std::string> find_limit_shortfall(const DeviceLimits& limits) {
    for (const Requirement& r : REQUIREMENTS) {
        const std::uint64_t value = limits.*(r.field);
        const bool met = r.bound == Bound::at_least ? value >= r.required : value <= r.required;
        if (!met) return shortfall(r.name, value, r.required, r.bound);
    }
    for (std::size_t axis = 0; axis < 3; ++axis) {
        std::string suffix(1, '[');
        suffix.append(std::to_string(axis)).push_back(']');
        if (limits.max_compute_work_group_size[axis] < REQUIRED_WORKGROUP_SIZE[axis]) {
            return shortfall("maxComputeWorkGroupSize" + suffix,
                             limits.max_compute_work_group_size[axis],
                             REQUIRED_WORKGROUP_SIZE[axis], Bound::at_least);
        }
        if (limits.max_compute_work_group_count[axis] < MAX_WORKGROUPS_PER_DISPATCH) {
            return shortfall("maxComputeWorkGroupCount" + suffix,
                             limits.max_compute_work_group_count[axis], MAX_WORKGROUPS_PER_DISPATCH,
                             Bound::at_least);
        }
    }
    if (limits.max_memory_allocation_size &&
        *limits.max_memory_allocation_size < REQUIRED_MAX_BUFFER_SIZE) {
        return shortfall("maxMemoryAllocationSize", *limits.max_memory_allocation_size,
                         REQUIRED_MAX_BUFFER_SIZE, Bound::at_least);
    }
    return std::nullopt;
}

}  // namespace vl::gpu
