#include "gpu/kernel_module.h"

namespace vl::gpu {

ChosenModule choose_module(VkPhysicalDevice physical_device, const KernelSetup& setup) {
    if (!setup.spirv_int16.empty()) {
        VkPhysicalDeviceFeatures offered{};
        vkGetPhysicalDeviceFeatures(physical_device, &offered);
        if (offered.shaderInt16 == VK_TRUE) return ChosenModule{setup.spirv_int16, true};
    }
    return ChosenModule{setup.spirv, false};
}

VkPhysicalDeviceFeatures features_for(const ChosenModule& module) {
    VkPhysicalDeviceFeatures features{};
    features.shaderInt16 = module.needs_int16 ? VK_TRUE : VK_FALSE;
    return features;
}

Specialization::Specialization(const SpecializationValues& values) : entries_(values.size()) {
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        entries_[k].constantID = static_cast<std::uint32_t>(k);
        entries_[k].offset = static_cast<std::uint32_t>(k * sizeof(std::uint32_t));
        entries_[k].size = sizeof(std::uint32_t);
    }
    info_.mapEntryCount = static_cast<std::uint32_t>(entries_.size());
    info_.pMapEntries = entries_.data();
    info_.dataSize = values.size() * sizeof(std::uint32_t);
    info_.pData = values.data();
}

}  // namespace vl::gpu
