#include "gpu/compute_device.h"

#include <utility>
#include <vector>

namespace vl::gpu {

std::optional<std::uint32_t> compute_queue_family(VkPhysicalDevice physical_device) {
    std::uint32_t count = 0;
    vkGetPhysicalDeviceQueueFamilyProperties(physical_device, &count, nullptr);
    std::vector<VkQueueFamilyProperties> families(count);
    vkGetPhysicalDeviceQueueFamilyProperties(physical_device, &count, families.data());
    for (std::uint32_t i = 0; i < count; ++i) {
        if ((families[i].queueFlags & VK_QUEUE_COMPUTE_BIT) != 0 && families[i].queueCount > 0) {
            return i;
        }
    }
    return std::nullopt;
}

Result<Device> create_compute_device(std::shared_ptr<const Instance> instance,
                                     VkPhysicalDevice physical_device, std::uint32_t queue_family,
                                     const ChosenModule& module,
                                     const DeviceExtensions& extensions) {
    const VkPhysicalDeviceFeatures features = features_for(module);
    const float priority = 1.0f;
    VkDeviceQueueCreateInfo queue_info{};
    queue_info.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queue_info.queueFamilyIndex = queue_family;
    queue_info.queueCount = 1;
    queue_info.pQueuePriorities = &priority;
    VkDeviceCreateInfo device_info{};
    device_info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    device_info.pNext = extensions.features;
    device_info.queueCreateInfoCount = 1;
    device_info.pQueueCreateInfos = &queue_info;
    device_info.enabledExtensionCount = static_cast<std::uint32_t>(extensions.names.size());
    device_info.ppEnabledExtensionNames =
        extensions.names.empty() ? nullptr : extensions.names.data();
    device_info.pEnabledFeatures = &features;
    VkDevice handle = nullptr;
    const VkResult r = vkCreateDevice(physical_device, &device_info, nullptr, &handle);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateDevice", r)};
    return Device(std::move(instance), handle);
}

}  // namespace vl::gpu
