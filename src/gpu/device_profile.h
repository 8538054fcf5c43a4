#pragma once

#include <cstdint>
#include <string>

namespace vl::gpu {

// What a card's choices depend on (the kernel's form and module, the slices of its batches):
// who made the device, whose driver runs it and what kind of device it is. Read from the
// driver once, when the adapter is found (device_profile_query.h), and carried by the adapter
// to the card opened on it.
struct DeviceProfile {
    std::string name;              // as the driver reports it
    std::uint32_t vendor_id = 0;   // the PCI vendor ID (0x10DE NVIDIA, 0x8086 Intel, ...)
    std::uint32_t device_id = 0;   // the PCI device ID, the chip within the vendor's range
    std::uint32_t driver_id = 0;   // Vulkan's VkDriverId; 0 where the driver does not say
    std::uint8_t device_type = 0;  // Vulkan's physical device type code (AdapterDescription)
    bool software = false;         // a software rasteriser running on the CPU
};

}  // namespace vl::gpu
