#include "gpu/device_limits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vl::gpu {
namespace {

// A device that offers exactly what is required.
DeviceLimits sufficient() {
    DeviceLimits l;
    l.max_image_dimension_1d = 2048;
    l.max_image_dimension_2d = 2048;
    l.max_image_dimension_3d = 256;
    l.max_image_array_layers = 256;
    l.max_bound_descriptor_sets = 4;
    l.max_descriptor_set_uniform_buffers_dynamic = 8;
    l.max_descriptor_set_storage_buffers_dynamic = 4;
    l.max_per_stage_descriptor_sampled_images = 16;
    l.max_per_stage_descriptor_samplers = 16;
    l.max_per_stage_descriptor_storage_buffers = 4;
    l.max_per_stage_descriptor_storage_images = 4;
    l.max_per_stage_descriptor_uniform_buffers = 12;
    l.max_uniform_buffer_range = 16384;
    l.max_storage_buffer_range = 134217728;
    l.max_vertex_input_bindings = 8;
    l.max_memory_allocation_size = 268435456;
    l.max_vertex_input_attributes = 16;
    l.max_vertex_input_binding_stride = 2048;
    l.min_uniform_buffer_offset_alignment = 256;
    l.min_storage_buffer_offset_alignment = 256;
    l.max_vertex_output_components = 60;
    l.max_fragment_input_components = 60;
    l.max_color_attachments = 8;
    l.max_compute_shared_memory_size = 16352;
    l.max_compute_work_group_invocations = 256;
    l.max_compute_work_group_size[0] = 256;
    l.max_compute_work_group_size[1] = 256;
    l.max_compute_work_group_size[2] = 64;
    for (auto& count : l.max_compute_work_group_count) count = 65535;
    return l;
}

TEST(DeviceLimits, ExactlyTheRequiredValuesAreEnough) {
    EXPECT_EQ(find_limit_shortfall(sufficient()), std::nullopt);
    DeviceLimits without_allocation_size = sufficient();
    without_allocation_size.max_memory_allocation_size.reset();  // a Vulkan 1.0 device
    EXPECT_EQ(find_limit_shortfall(without_allocation_size), std::nullopt);
    DeviceLimits finer_alignment = sufficient();
    finer_alignment.min_uniform_buffer_offset_alignment = 16;
    finer_alignment.min_storage_buffer_offset_alignment = 4;
    EXPECT_EQ(find_limit_shortfall(finer_alignment), std::nullopt);
}

TEST(DeviceLimits, EveryShortfallIsNamed) {
    struct Case {
        std::function<void(DeviceLimits&)> change;
        std::string message;
    };
    const Case cases[] = {
        {[](DeviceLimits& l) { l.max_compute_work_group_invocations = 128; },
         "maxComputeWorkGroupInvocations is 128, at least 256 required"},
        {[](DeviceLimits& l) { l.max_compute_work_group_size[0] = 255; },
         "maxComputeWorkGroupSize[0] is 255, at least 256 required"},
        {[](DeviceLimits& l) { l.max_compute_work_group_size[2] = 32; },
         "maxComputeWorkGroupSize[2] is 32, at least 64 required"},
        {[](DeviceLimits& l) { l.max_compute_work_group_count[0] = 65534; },
         "maxComputeWorkGroupCount[0] is 65534, at least 65535 required"},
        {[](DeviceLimits& l) { l.max_compute_work_group_count[1] = 1024; },
         "maxComputeWorkGroupCount[1] is 1024, at least 65535 required"},
        {[](DeviceLimits& l) { l.max_uniform_buffer_range = 16383; },
         "maxUniformBufferRange is 16383, at least 16384 required"},
        {[](DeviceLimits& l) { l.max_storage_buffer_range = 1 << 20; },
         "maxStorageBufferRange is 1048576, at least 134217728 required"},
        {[](DeviceLimits& l) { l.max_bound_descriptor_sets = 1; },
         "maxBoundDescriptorSets is 1, at least 4 required"},
        {[](DeviceLimits& l) { l.max_per_stage_descriptor_storage_buffers = 2; },
         "maxPerStageDescriptorStorageBuffers is 2, at least 4 required"},
        {[](DeviceLimits& l) { l.max_per_stage_descriptor_uniform_buffers = 11; },
         "maxPerStageDescriptorUniformBuffers is 11, at least 12 required"},
        {[](DeviceLimits& l) { l.max_compute_shared_memory_size = 16351; },
         "maxComputeSharedMemorySize is 16351, at least 16352 required"},
        {[](DeviceLimits& l) { l.min_uniform_buffer_offset_alignment = 512; },
         "minUniformBufferOffsetAlignment is 512, at most 256 required"},
        {[](DeviceLimits& l) { l.min_storage_buffer_offset_alignment = 1024; },
         "minStorageBufferOffsetAlignment is 1024, at most 256 required"},
        {[](DeviceLimits& l) { l.max_image_dimension_2d = 1024; },
         "maxImageDimension2D is 1024, at least 2048 required"},
        {[](DeviceLimits& l) { l.max_vertex_output_components = 59; },
         "maxVertexOutputComponents is 59, at least 60 required"},
        {[](DeviceLimits& l) { l.max_memory_allocation_size = 1 << 27; },
         "maxMemoryAllocationSize is 134217728, at least 268435456 required"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        DeviceLimits limits = sufficient();
        c.change(limits);
        EXPECT_EQ(find_limit_shortfall(limits), c.message);
    }
}

}  // namespace
}  // namespace vl::gpu
