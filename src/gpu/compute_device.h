#pragma once

// Creating the logical device that compute kernels run on, one way for every caller: the
// miner's cards and the inspection of what a driver's compiler makes of a kernel. Included only
// by src/gpu sources.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "gpu/kernel_module.h"
#include "gpu/vulkan_objects.h"
#include "base/result.h"

namespace vl::gpu {

// The first queue family of the physical device that supports compute, if any.
std::optional<std::uint32_t> compute_queue_family(VkPhysicalDevice physical_device);

// What a compute device is created with beyond its one queue and the module's features.
struct DeviceExtensions {
    std::span<const char* const> names;  // device extensions to enable
    const void* features = nullptr;      // their feature records, chained into the creation
};

// A device with one queue of `queue_family` and the features `module` needs (features_for).
// Errors name the Vulkan call that failed.
Result<Device> create_compute_device(std::shared_ptr<const Instance> instance,
                                     VkPhysicalDevice physical_device, std::uint32_t queue_family,
                                     const ChosenModule& module,
                                     const DeviceExtensions& extensions = {});

}  // namespace vl::gpu
