#pragma once

// The names that debuggers and validation messages show for a device's objects. Included only
// by src/gpu sources.
#include <cstdint>

#include "gpu/vulkan_objects.h"

namespace vl::gpu {

template <class Handle>
std::uint64_t handle_bits(Handle handle) {
    return reinterpret_cast<std::uint64_t>(handle);
}

inline void name_object(const Device& device, VkObjectType type, std::uint64_t handle,
                        const char* label) {
    device.instance().set_object_name(device.handle(), type, handle, label);
}

}  // namespace vl::gpu
