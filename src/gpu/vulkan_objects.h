#pragma once

// The GPU layer's own view of Vulkan: move-only owners of the handles and the few helpers the
// rest of src/gpu shares. Included only by src/gpu sources.
#include <vulkan/vulkan.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "gpu/adapters.h"
#include "base/result.h"

namespace vl::gpu {

// "VK_ERROR_DEVICE_LOST" and the like.
std::string_view vk_result_name(VkResult result);

// "{call}: {result name}", the text of a failed Vulkan call.
std::string vk_failure(std::string_view call, VkResult result);

// Whether the physical device offers the named device extension.
bool offers_device_extension(VkPhysicalDevice physical_device, const char* name);

// One extension's properties record of the physical device (T carries its sType in `type`),
// read through vkGetPhysicalDeviceProperties2: the caller has checked that the instance and the
// device speak Vulkan 1.1 and that the device offers the extension.
template <typename T>
T chained_properties(VkPhysicalDevice physical_device, VkStructureType type) {
    T record{};
    record.sType = type;
    VkPhysicalDeviceProperties2 properties2{};
    properties2.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PROPERTIES_2;
    properties2.pNext = &record;
    vkGetPhysicalDeviceProperties2(physical_device, &properties2);
    return record;
}

// The Vulkan instance and what the layer loads from it. Shared by the inventory, its adapters
// and every device opened on them, so that it is destroyed after the last of them.
class Instance {
  public:
    // Vulkan 1.1 when the loader offers it; the debug-utils extension when present.
    static Result<std::shared_ptr<const Instance>> create();

    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    ~Instance();

    VkInstance handle() const { return instance_; }
    std::uint32_t api_version() const { return api_version_; }

    // Gives the object a name that debuggers and validation messages show; does nothing
    // without the debug-utils extension.
    void set_object_name(VkDevice device, VkObjectType type, std::uint64_t handle,
                         const char* name) const;

  private:
    Instance(VkInstance instance, std::uint32_t api_version,
             PFN_vkSetDebugUtilsObjectNameEXT set_name)
        : instance_(instance), api_version_(api_version), set_name_(set_name) {}

    VkInstance instance_;
    std::uint32_t api_version_;
    PFN_vkSetDebugUtilsObjectNameEXT set_name_;
};

// A logical device; destroyed after every object made on it (owners of those objects are
// declared after it).
class Device {
  public:
    Device() = default;
    Device(std::shared_ptr<const Instance> instance, VkDevice device)
        : instance_(std::move(instance)), device_(device) {}
    Device(Device&& other) noexcept
        : instance_(std::move(other.instance_)), device_(std::exchange(other.device_, nullptr)) {}
    Device& operator=(Device&& other) noexcept {
        if (this != &other) {
            reset();
            instance_ = std::move(other.instance_);
            device_ = std::exchange(other.device_, nullptr);
        }
        return *this;
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() { reset(); }

    VkDevice handle() const { return device_; }
    const Instance& instance() const { return *instance_; }

  private:
    void reset() {
        if (device_ != nullptr) vkDestroyDevice(device_, nullptr);
        device_ = nullptr;
    }

    std::shared_ptr<const Instance> instance_;
    VkDevice device_ = nullptr;
};

// Owner of one object made on a device (buffer, memory, pipeline, pool, fence, ...), destroyed
// with the matching vkDestroy* / vkFree* call.
template <class Handle>
class DeviceObject {
  public:
    using Destroy = void (*)(VkDevice, Handle, const VkAllocationCallbacks*);

    DeviceObject() = default;
    DeviceObject(VkDevice device, Handle handle, Destroy destroy)
        : device_(device), handle_(handle), destroy_(destroy) {}
    DeviceObject(DeviceObject&& other) noexcept
        : device_(other.device_),
          handle_(std::exchange(other.handle_, VK_NULL_HANDLE)),
          destroy_(other.destroy_) {}
    DeviceObject& operator=(DeviceObject&& other) noexcept {
        if (this != &other) {
            reset();
            device_ = other.device_;
            handle_ = std::exchange(other.handle_, VK_NULL_HANDLE);
            destroy_ = other.destroy_;
        }
        return *this;
    }
    DeviceObject(const DeviceObject&) = delete;
    DeviceObject& operator=(const DeviceObject&) = delete;
    ~DeviceObject() { reset(); }

    Handle get() const { return handle_; }

  private:
    void reset() {
        if (handle_ != VK_NULL_HANDLE) destroy_(device_, handle_, nullptr);
        handle_ = VK_NULL_HANDLE;
    }

    VkDevice device_ = nullptr;
    Handle handle_ = VK_NULL_HANDLE;
    Destroy destroy_ = nullptr;
};

}  // namespace vl::gpu

namespace vl {

// The adapter's Vulkan side, and what its driver says it is.
struct Adapter::State {
    std::shared_ptr<const gpu::Instance> instance;
    VkPhysicalDevice physical_device = nullptr;
    gpu::DeviceProfile profile;
};

}  // namespace vl
