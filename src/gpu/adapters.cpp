#include "gpu/adapters.h"

#include <cstdlib>
#include <string>

#include "base/console.h"
#include "gpu/device_profile_query.h"
#include "gpu/driver_listing_unchecked.h"
#include "gpu/vulkan_objects.h"

namespace vl {

Adapter::Adapter(std::unique_ptr<State> state) : state_(std::move(state)) {}
Adapter::Adapter(Adapter&&) noexcept = default;
Adapter& Adapter::operator=(Adapter&&) noexcept = default;
Adapter::~Adapter() = default;

const gpu::DeviceProfile& Adapter::profile() const {
    return state_->profile;
}

std::optional<Adapter> AdapterInventory::take(std::size_t index) {
    if (index >= adapters.size()) return std::nullopt;
    return std::exchange(adapters[index], std::nullopt);
}

namespace {

// Queried only where the driver offers the extension (and Vulkan 1.1 for the query itself).
std::string pci_address_of(const gpu::Instance& instance, VkPhysicalDevice device,
                           const VkPhysicalDeviceProperties& properties) {
    if (instance.api_version() < VK_API_VERSION_1_1 || properties.apiVersion < VK_API_VERSION_1_1 ||
        !gpu::offers_device_extension(device, VK_EXT_PCI_BUS_INFO_EXTENSION_NAME)) {
        return "";
    }
    const auto pci = gpu::chained_properties<VkPhysicalDevicePCIBusInfoPropertiesEXT>(
        device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PCI_BUS_INFO_PROPERTIES_EXT);
    return format_pci_address(pci.pciDomain, pci.pciBus, pci.pciDevice, pci.pciFunction);
}

// The device UUID where the instance and the device speak Vulkan 1.1 (core there).
std::string device_uuid_of(const gpu::Instance& instance, VkPhysicalDevice device,
                           const VkPhysicalDeviceProperties& properties) {
    if (instance.api_version() < VK_API_VERSION_1_1 || properties.apiVersion < VK_API_VERSION_1_1) {
        return "";
    }
    const auto ids = gpu::chained_properties<VkPhysicalDeviceIDProperties>(
        device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_ID_PROPERTIES);
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : ids.deviceUUID) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0xF];
    }
    return text;
}

}  // namespace

AdapterInventory enumerate_adapters() {
    AdapterInventory inventory;
    auto instance = gpu::Instance::create();
    // No Vulkan driver at all is an ordinary machine here: it has no adapters, and discovery
    // says why.
    if (!instance) {
        inventory.instance_error = instance.error().message;
        return inventory;
    }
    inventory.instance = std::move(instance).value();

    const VkInstance handle = inventory.instance->handle();
    std::uint32_t count = 0;
    std::vector<VkPhysicalDevice> devices;
    {
        [[maybe_unused]] const gpu::DriverListingUnchecked unchecked;
        if (vkEnumeratePhysicalDevices(handle, &count, nullptr) != VK_SUCCESS) return inventory;
        devices.resize(count);
        const VkResult listed = vkEnumeratePhysicalDevices(handle, &count, devices.data());
        if (listed != VK_SUCCESS && listed != VK_INCOMPLETE) return inventory;
    }
    devices.resize(count);

    for (VkPhysicalDevice device : devices) {
        VkPhysicalDeviceProperties properties{};
        vkGetPhysicalDeviceProperties(device, &properties);
        gpu::DeviceProfile profile = gpu::profile_of(*inventory.instance, device);
        AdapterDescription description;
        description.adapter_name = profile.name;
        description.backend = BACKEND_VULKAN;
        description.device_type = profile.device_type;
        description.pci_address = pci_address_of(*inventory.instance, device, properties);
        description.device_uuid = device_uuid_of(*inventory.instance, device, properties);
        inventory.descriptions.push_back(std::move(description));
        inventory.adapters.emplace_back(Adapter(std::make_unique<Adapter::State>(
            Adapter::State{inventory.instance, device, std::move(profile)})));
    }
    AdapterClassLists classes = classify(inventory.descriptions);
    inventory.discrete = std::move(classes.discrete);
    inventory.integrated = std::move(classes.integrated);
    inventory.cpu_software = std::move(classes.cpu_software);
    return inventory;
}

AdapterInventory discover_adapters() {
    AdapterInventory inventory = enumerate_adapters();
    log_line("enumerating Vulkan adapters (" + std::to_string(inventory.descriptions.size()) +
             " found):");
    for (std::size_t i = 0; i < inventory.descriptions.size(); ++i) {
        log_line(adapter_listing_line(i, inventory.descriptions[i]));
    }
    if (!inventory.instance_error.empty()) {
        write_stderr(no_vulkan_line(inventory.instance_error) + "\n");
    }
    return inventory;
}

bool cpu_adapters_allowed() {
    return cpu_adapters_allowed_by(std::getenv("VL_GPU_ALLOW_CPU"));
}

void print_classification(const AdapterInventory& inventory, bool allowed) {
    const AdapterClassLists classes{inventory.discrete, inventory.integrated,
                                    inventory.cpu_software};
    log_line(classification_line(classes, allowed));
}

}  // namespace vl
