#pragma once

// Reading the shader-core figures of a physical device. Included only by src/gpu sources.
#include "gpu/shader_cores.h"
#include "gpu/vulkan_objects.h"

namespace vl::gpu {

// The figures of VK_AMD_shader_core_properties or VK_NV_shader_sm_builtins when the device
// offers either (through vkGetPhysicalDeviceProperties2, so Vulkan 1.1 on both sides); zeros
// otherwise.
ShaderCores query_shader_cores(const Instance& instance, VkPhysicalDevice physical_device);

}  // namespace vl::gpu
