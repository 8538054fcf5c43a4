#include "gpu/kernel_buffers.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "gpu/object_names.h"

namespace vl::gpu {
namespace {

std::optional<std::uint32_t> memory_type(const VkPhysicalDeviceMemoryProperties& memory,
                                         std::uint32_t allowed_types,
                                         VkMemoryPropertyFlags required,
                                         VkMemoryPropertyFlags preferred) {
    for (const VkMemoryPropertyFlags wanted : {required | preferred, required}) {
        for (std::uint32_t i = 0; i < memory.memoryTypeCount; ++i) {
            if ((allowed_types & (1u << i)) != 0 &&
                (memory.memoryTypes[i].propertyFlags & wanted) == wanted) {
                return i;
            }
        }
    }
    return std::nullopt;
}

Result<PlacedBuffer> create_buffer(const Device& device, const char* label, std::uint32_t size,
                                   VkBufferUsageFlags usage) {
    VkBufferCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
    info.size = size;
    info.usage = usage;
    info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    VkBuffer buffer = VK_NULL_HANDLE;
    const VkResult r = vkCreateBuffer(device.handle(), &info, nullptr, &buffer);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateBuffer", r)};
    name_object(device, VK_OBJECT_TYPE_BUFFER, handle_bits(buffer), label);
    return PlacedBuffer{DeviceObject<VkBuffer>(device.handle(), buffer, vkDestroyBuffer), nullptr};
}

// One allocation for the three small buffers, host-visible and coherent (the host writes the
// parameters and reads the result copy), device-local where the card has such memory; mapped
// for the device's life (unmapped when the memory is freed).
Result<void> place_buffers(VkDevice device, const VkPhysicalDeviceMemoryProperties& properties,
                           KernelBuffers& out) {
    PlacedBuffer* const buffers[] = {&out.params, &out.result, &out.readback};
    std::array<VkDeviceSize, 3> offsets{};
    VkDeviceSize size = 0;
    std::uint32_t allowed_types = ~0u;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        VkMemoryRequirements needs{};
        vkGetBufferMemoryRequirements(device, buffers[i]->buffer.get(), &needs);
        const VkDeviceSize alignment = needs.alignment == 0 ? 1 : needs.alignment;
        offsets[i] = (size + alignment - 1) / alignment * alignment;
        size = offsets[i] + needs.size;
        allowed_types &= needs.memoryTypeBits;
    }
    constexpr VkMemoryPropertyFlags HOST =
        VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    const auto type =
        memory_type(properties, allowed_types, HOST, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    if (!type) return Error{"no host-visible coherent memory type for the kernel's buffers"};

    VkMemoryAllocateInfo allocate{};
    allocate.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
    allocate.allocationSize = size;
    allocate.memoryTypeIndex = *type;
    VkDeviceMemory allocation = VK_NULL_HANDLE;
    VkResult r = vkAllocateMemory(device, &allocate, nullptr, &allocation);
    if (r != VK_SUCCESS) return Error{vk_failure("vkAllocateMemory", r)};
    out.memory = DeviceObject<VkDeviceMemory>(device, allocation, vkFreeMemory);
    void* mapping = nullptr;
    r = vkMapMemory(device, allocation, 0, VK_WHOLE_SIZE, 0, &mapping);
    if (r != VK_SUCCESS) return Error{vk_failure("vkMapMemory", r)};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        r = vkBindBufferMemory(device, buffers[i]->buffer.get(), allocation, offsets[i]);
        if (r != VK_SUCCESS) return Error{vk_failure("vkBindBufferMemory", r)};
        buffers[i]->mapping = static_cast<std::uint8_t*>(mapping) + offsets[i];
    }
    return {};
}

Result<void> create_descriptor_pool(VkDevice device, KernelBuffers& out) {
    std::array<VkDescriptorPoolSize, 2> pool_sizes{};
    pool_sizes[0].type = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
    pool_sizes[0].descriptorCount = 1;
    pool_sizes[1].type = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    pool_sizes[1].descriptorCount = 1;
    VkDescriptorPoolCreateInfo pool_info{};
    pool_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    pool_info.maxSets = 1;
    pool_info.poolSizeCount = static_cast<std::uint32_t>(pool_sizes.size());
    pool_info.pPoolSizes = pool_sizes.data();
    VkDescriptorPool pool = VK_NULL_HANDLE;
    const VkResult r = vkCreateDescriptorPool(device, &pool_info, nullptr, &pool);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateDescriptorPool", r)};
    out.descriptor_pool = DeviceObject<VkDescriptorPool>(device, pool, vkDestroyDescriptorPool);
    return {};
}

// One descriptor set for the life of the device: the buffers never change.
Result<void> create_descriptor_set(VkDevice device, VkDescriptorSetLayout set_layout,
                                   KernelBuffers& out) {
    if (auto made = create_descriptor_pool(device, out); !made) return made;
    VkDescriptorSetAllocateInfo set_allocate{};
    set_allocate.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
    set_allocate.descriptorPool = out.descriptor_pool.get();
    set_allocate.descriptorSetCount = 1;
    set_allocate.pSetLayouts = &set_layout;
    const VkResult r = vkAllocateDescriptorSets(device, &set_allocate, &out.descriptor_set);
    if (r != VK_SUCCESS) return Error{vk_failure("vkAllocateDescriptorSets", r)};

    VkDescriptorBufferInfo params_range{out.params.buffer.get(), 0, VK_WHOLE_SIZE};
    VkDescriptorBufferInfo result_range{out.result.buffer.get(), 0, VK_WHOLE_SIZE};
    std::array<VkWriteDescriptorSet, 2> writes{};
    writes[0].sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
    writes[0].dstSet = out.descriptor_set;
    writes[0].dstBinding = 0;
    writes[0].descriptorCount = 1;
    writes[0].descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
    writes[0].pBufferInfo = &params_range;
    writes[1] = writes[0];
    writes[1].dstBinding = 1;
    writes[1].descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    writes[1].pBufferInfo = &result_range;
    vkUpdateDescriptorSets(device, static_cast<std::uint32_t>(writes.size()), writes.data(), 0,
                           nullptr);
    return {};
}

}  // namespace

Result<KernelBuffers> KernelBuffers::create(const Device& device, VkPhysicalDevice physical_device,
                                            std::uint32_t params_size, std::uint32_t result_size,
                                            VkDescriptorSetLayout set_layout) {
    KernelBuffers buffers;
    auto made =
        create_buffer(device, "params", params_size,
                      VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    if (!made) return made.error();
    buffers.params = std::move(made).value();
    made = create_buffer(device, "result", result_size,
                         VK_BUFFER_USAGE_STORAGE_BUFFER_BIT | VK_BUFFER_USAGE_TRANSFER_SRC_BIT |
                             VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    if (!made) return made.error();
    buffers.result = std::move(made).value();
    made = create_buffer(device, "readback", result_size, VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    if (!made) return made.error();
    buffers.readback = std::move(made).value();

    VkPhysicalDeviceMemoryProperties memory_properties{};
    vkGetPhysicalDeviceMemoryProperties(physical_device, &memory_properties);
    if (auto placed = place_buffers(device.handle(), memory_properties, buffers); !placed) {
        return placed.error();
    }
    std::memset(buffers.params.mapping, 0, params_size);
    if (auto set = create_descriptor_set(device.handle(), set_layout, buffers); !set) {
        return set.error();
    }
    return buffers;
}

}  // namespace vl::gpu
