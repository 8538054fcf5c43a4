#pragma once

// The driver's account of a physical device, as a DeviceProfile. Included only by src/gpu
// sources.
#include "gpu/device_profile.h"
#include "gpu/vulkan_objects.h"

namespace vl::gpu {

// The one place that decides what a device is; its driver ID only where the instance and the
// device speak Vulkan 1.1 and the device offers VK_KHR_driver_properties.
DeviceProfile profile_of(const Instance& instance, VkPhysicalDevice physical_device);

}  // namespace vl::gpu
