#pragma once

// The pipelines of one card's kernel: its layouts and one compute pipeline per variant of the
// setup, built from the module the device runs. Included only by src/gpu sources.
#include <cstdint>
#include <span>
#include <vector>

#include "gpu/kernel_device.h"
#include "gpu/vulkan_objects.h"
#include "base/result.h"

namespace vl::gpu {

struct KernelPipelines {
    DeviceObject<VkDescriptorSetLayout> set_layout;  // set 0: params at 0, result at 1
    DeviceObject<VkPipelineLayout> layout;
    std::vector<DeviceObject<VkPipeline>> pipelines;  // by the setup's variant index

    // The module (the setup's or its 16-bit form, `spirv`) lives only while they are built.
    static Result<KernelPipelines> create(const Device& device, const KernelSetup& setup,
                                          std::span<const std::uint32_t> spirv);
};

}  // namespace vl::gpu
