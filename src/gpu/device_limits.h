#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The limits a card must offer before the miner opens it, in the Vulkan terms that the driver
// reports. A pure check, so that every shortfall can be tried on a description of a device.
namespace vl::gpu {

struct DeviceLimits {
    std::uint64_t max_image_dimension_1d = 0;
    std::uint64_t max_image_dimension_2d = 0;
    std::uint64_t max_image_dimension_3d = 0;
    std::uint64_t max_image_array_layers = 0;
    std::uint64_t max_bound_descriptor_sets = 0;
    std::uint64_t max_descriptor_set_uniform_buffers_dynamic = 0;
    std::uint64_t max_descriptor_set_storage_buffers_dynamic = 0;
    std::uint64_t max_per_stage_descriptor_sampled_images = 0;
    std::uint64_t max_per_stage_descriptor_samplers = 0;
    std::uint64_t max_per_stage_descriptor_storage_buffers = 0;
    std::uint64_t max_per_stage_descriptor_storage_images = 0;
    std::uint64_t max_per_stage_descriptor_uniform_buffers = 0;
    std::uint64_t max_uniform_buffer_range = 0;
    std::uint64_t max_storage_buffer_range = 0;
    std::uint64_t max_vertex_input_bindings = 0;
    std::optional<std::uint64_t> max_memory_allocation_size;  // absent before Vulkan 1.1
    std::uint64_t max_vertex_input_attributes = 0;
    std::uint64_t max_vertex_input_binding_stride = 0;
    std::uint64_t min_uniform_buffer_offset_alignment = 0;
    std::uint64_t min_storage_buffer_offset_alignment = 0;
    std::uint64_t max_vertex_output_components = 0;
    std::uint64_t max_fragment_input_components = 0;
    std::uint64_t max_color_attachments = 0;
    std::uint64_t max_compute_shared_memory_size = 0;
    std::uint64_t max_compute_work_group_invocations = 0;
    std::uint64_t max_compute_work_group_size[3] = {0, 0, 0};
    std::uint64_t max_compute_work_group_count[3] = {0, 0, 0};
};

// The first limit that falls short of what the miner requires, as "<limit> is <value>, at
// least <required> required" (at most, for the offset alignments); nullopt when all are met.
// The values are those of the WebGPU default limits wherever Vulkan has a counterpart.
std::optional<std::string> find_limit_shortfall(const DeviceLimits& limits);

}  // namespace vl::gpu
