#pragma once

// The driver's figures for the limits that DeviceLimits checks. Included only by src/gpu
// sources.
#include "gpu/device_limits.h"
#include "gpu/vulkan_objects.h"

namespace vl::gpu {

// maxMemoryAllocationSize only where the instance and the device speak Vulkan 1.1.
DeviceLimits limits_of(const Instance& instance, VkPhysicalDevice physical_device);

}  // namespace vl::gpu
