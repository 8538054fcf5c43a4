#include "gpu/device_profile_query.h"

#include "gpu/adapter_selection.h"

namespace vl::gpu {

DeviceProfile profile_of(const Instance& instance, VkPhysicalDevice physical_device) {
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(physical_device, &properties);
    DeviceProfile profile;
    profile.name = properties.deviceName;
    profile.vendor_id = properties.vendorID;
    profile.device_id = properties.deviceID;
    // Vulkan's physical device types are the codes 0..4 of an adapter's description.
    profile.device_type = static_cast<std::uint8_t>(properties.deviceType);
    profile.software = adapter_class(profile.device_type) == AdapterClass::cpu_software;
    if (instance.api_version() >= VK_API_VERSION_1_1 &&
        properties.apiVersion >= VK_API_VERSION_1_1 &&
        offers_device_extension(physical_device, VK_KHR_DRIVER_PROPERTIES_EXTENSION_NAME)) {
        profile.driver_id = static_cast<std::uint32_t>(
            chained_properties<VkPhysicalDeviceDriverProperties>(
                physical_device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_DRIVER_PROPERTIES)
                .driverID);
    }
    return profile;
}

}  // namespace vl::gpu
