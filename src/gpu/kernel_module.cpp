#include "gpu/kernel_module.h"

#include <array>

namespace vl::gpu {

namespace {

constexpr std::uint32_t NVIDIA_VENDOR = 0x10DE;
constexpr std::uint32_t INTEL_VENDOR = 0x8086;

// NVIDIA's PCI device IDs of Turing (TU1xx, from 0x1E00), Ampere, Hopper and Ada (AD10x, up to
// 0x28FF): the chips whose SMs run integer additions, logic and shifts on half of their lanes
// and multiply-adds on the other half. Blackwell (from 0x2900) runs integer work on every
// lane, and the chips before Turing make several instructions of a multiply.
constexpr std::uint32_t NVIDIA_SPLIT_PIPES_FIRST = 0x1E00;
constexpr std::uint32_t NVIDIA_SPLIT_PIPES_END = 0x2900;

bool has_split_integer_pipes(const DeviceProfile& profile) {
    return profile.vendor_id == NVIDIA_VENDOR && profile.device_id >= NVIDIA_SPLIT_PIPES_FIRST &&
           profile.device_id < NVIDIA_SPLIT_PIPES_END;
}

// The module of those present that the device runs: the wanted one where the device offers
// its feature, else the plain one.
KernelModule module_for(VkPhysicalDevice physical_device, const DeviceProfile& profile,
                        KernelModule forced, bool has_int16, bool has_wide_rotations,
                        bool has_multiply_adds) {
    // Read even when there is no choice to make: a device is created only with features the
    // driver was asked about.
    VkPhysicalDeviceFeatures offered{};
    vkGetPhysicalDeviceFeatures(physical_device, &offered);
    const KernelModule wanted =
        forced == KernelModule::by_driver ? module_by_driver(profile) : forced;
    if (wanted == KernelModule::int16 && has_int16 && offered.shaderInt16 == VK_TRUE) {
        return wanted;
    }
    if (wanted == KernelModule::wide_rotations && has_wide_rotations &&
        offered.shaderInt64 == VK_TRUE) {
        return wanted;
    }
    if (wanted == KernelModule::multiply_adds && has_multiply_adds &&
        offered.shaderInt64 == VK_TRUE) {
        return wanted;
    }
    return KernelModule::plain;
}

}  // namespace

// NVIDIA's cards under either driver: Mesa's NVK measured (its compiler makes three
// instructions of every other rotation), NVIDIA's own driver through its offline stand-in,
// CUDA's compiler, which makes one funnel shift of a 64-bit shift but three of the other
// modules' rotations by an amount it does not know (docs/performance.md); on the chips with
// split pipes also the additions as multiply-adds, which both compilers move to the idle pipe
// (RADV and ANV make real multiplies of them). Intel's cards: ANV makes one ror of each
// rotation of the plain module but two moves of the 16-bit types' swap.
KernelModule module_by_driver(const DeviceProfile& profile) {
    if (has_split_integer_pipes(profile)) return KernelModule::multiply_adds;
    if (profile.vendor_id == NVIDIA_VENDOR) return KernelModule::wide_rotations;
    if (profile.vendor_id == INTEL_VENDOR) return KernelModule::plain;
    return KernelModule::int16;
}

std::string_view kernel_module_name(KernelModule module) {
    switch (module) {
        case KernelModule::by_driver:
            return "chosen by the driver";
        case KernelModule::plain:
            return "plain";
        case KernelModule::int16:
            return "16-bit types";
        case KernelModule::wide_rotations:
            return "64-bit rotations";
        case KernelModule::multiply_adds:
            return "64-bit rotations and multiply-adds";
    }
    return "plain";
}

std::string kernel_form_text(bool software_form, KernelModule module) {
    std::string text = software_form ? "software form" : "GPU form";
    if (module != KernelModule::plain && module != KernelModule::by_driver) {
        text += " with " + std::string(kernel_module_name(module));
    }
    return text;
}

ChosenModule choose_module(VkPhysicalDevice physical_device, const DeviceProfile& profile,
                           const KernelSetup& setup) {
    switch (module_for(physical_device, profile, setup.module, !setup.spirv_int16.empty(),
                       !setup.spirv_wide_rotations.empty(), !setup.spirv_multiply_adds.empty())) {
        case KernelModule::int16:
            return ChosenModule{setup.spirv_int16, true, false, KernelModule::int16};
        case KernelModule::wide_rotations:
            return ChosenModule{setup.spirv_wide_rotations, false, true,
                                KernelModule::wide_rotations};
        case KernelModule::multiply_adds:
            return ChosenModule{setup.spirv_multiply_adds, false, true,
                                KernelModule::multiply_adds};
        case KernelModule::by_driver:
        case KernelModule::plain:
            break;
    }
    return ChosenModule{setup.spirv, false, false, KernelModule::plain};
}

VkPhysicalDeviceFeatures features_for(const ChosenModule& module) {
    VkPhysicalDeviceFeatures features{};
    features.shaderInt16 = module.needs_int16 ? VK_TRUE : VK_FALSE;
    features.shaderInt64 = module.needs_int64 ? VK_TRUE : VK_FALSE;
    return features;
}

Result<KernelLayouts> create_kernel_layouts(VkDevice device) {
    std::array<VkDescriptorSetLayoutBinding, 2> bindings{};
    bindings[0].binding = 0;
    bindings[0].descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
    bindings[0].descriptorCount = 1;
    bindings[0].stageFlags = VK_SHADER_STAGE_COMPUTE_BIT;
    bindings[1].binding = 1;
    bindings[1].descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
    bindings[1].descriptorCount = 1;
    bindings[1].stageFlags = VK_SHADER_STAGE_COMPUTE_BIT;
    VkDescriptorSetLayoutCreateInfo set_info{};
    set_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO;
    set_info.bindingCount = static_cast<std::uint32_t>(bindings.size());
    set_info.pBindings = bindings.data();
    VkDescriptorSetLayout set_handle = VK_NULL_HANDLE;
    VkResult r = vkCreateDescriptorSetLayout(device, &set_info, nullptr, &set_handle);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateDescriptorSetLayout", r)};
    KernelLayouts layouts;
    layouts.set =
        DeviceObject<VkDescriptorSetLayout>(device, set_handle, vkDestroyDescriptorSetLayout);

    VkPipelineLayoutCreateInfo layout_info{};
    layout_info.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO;
    layout_info.setLayoutCount = 1;
    layout_info.pSetLayouts = &set_handle;
    VkPipelineLayout pipeline_handle = VK_NULL_HANDLE;
    r = vkCreatePipelineLayout(device, &layout_info, nullptr, &pipeline_handle);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreatePipelineLayout", r)};
    layouts.pipeline =
        DeviceObject<VkPipelineLayout>(device, pipeline_handle, vkDestroyPipelineLayout);
    return layouts;
}

Result<DeviceObject<VkShaderModule>> create_shader_module(VkDevice device,
                                                          std::span<const std::uint32_t> spirv) {
    VkShaderModuleCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO;
    info.codeSize = spirv.size_bytes();
    info.pCode = spirv.data();
    VkShaderModule handle = VK_NULL_HANDLE;
    const VkResult r = vkCreateShaderModule(device, &info, nullptr, &handle);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateShaderModule", r)};
    return DeviceObject<VkShaderModule>(device, handle, vkDestroyShaderModule);
}

Result<DeviceObject<VkPipeline>> create_kernel_pipeline(VkDevice device, VkShaderModule module,
                                                        VkPipelineLayout layout,
                                                        const SpecializationValues& values,
                                                        VkPipelineCreateFlags flags,
                                                        const void* stage_next) {
    const Specialization specialization(values);
    VkComputePipelineCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO;
    info.flags = flags;
    info.stage.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
    info.stage.pNext = stage_next;
    info.stage.stage = VK_SHADER_STAGE_COMPUTE_BIT;
    info.stage.module = module;
    info.stage.pName = "main";
    info.stage.pSpecializationInfo = specialization.info();
    info.layout = layout;
    VkPipeline handle = VK_NULL_HANDLE;
    const VkResult r = vkCreateComputePipelines(device, VK_NULL_HANDLE, 1, &info, nullptr, &handle);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateComputePipelines", r)};
    return DeviceObject<VkPipeline>(device, handle, vkDestroyPipeline);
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
