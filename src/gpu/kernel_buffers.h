#pragma once

// The buffers of one card's kernel and their memory: "params", "result" and "readback" in one
// host-visible, coherent allocation, and the descriptor set that binds the first two for the
// life of the device. Included only by src/gpu sources.
#include <cstdint>

#include "gpu/vulkan_objects.h"
#include "base/result.h"

namespace vl::gpu {

// One of the buffers placed in the allocation.
struct PlacedBuffer {
    DeviceObject<VkBuffer> buffer;
    std::uint8_t* mapping = nullptr;  // into the allocation's persistent mapping
};

struct KernelBuffers {
    // Members are destroyed in reverse order: the buffers before their memory.
    DeviceObject<VkDeviceMemory> memory;
    PlacedBuffer params;    // written by the host before each submission
    PlacedBuffer result;    // cleared on the device at the start of each run
    PlacedBuffer readback;  // read by the host after the fence
    DeviceObject<VkDescriptorPool> descriptor_pool;
    VkDescriptorSet descriptor_set = VK_NULL_HANDLE;  // freed with its pool

    // The buffers, device-local where the card has such host-visible memory, with the
    // parameters zeroed; the set binds params at 0 and result at 1 of `set_layout`.
    static Result<KernelBuffers> create(const Device& device, VkPhysicalDevice physical_device,
                                        std::uint32_t params_size, std::uint32_t result_size,
                                        VkDescriptorSetLayout set_layout);
};

}  // namespace vl::gpu
