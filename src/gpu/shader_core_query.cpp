#include "gpu/shader_core_query.h"

#include "gpu/vulkan_objects.h"

namespace vl::gpu {

ShaderCores query_shader_cores(const Instance& instance, VkPhysicalDevice physical_device) {
    ShaderCores cores;
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(physical_device, &properties);
    if (instance.api_version() < VK_API_VERSION_1_1 || properties.apiVersion < VK_API_VERSION_1_1) {
        return cores;
    }
    const bool amd =
        offers_device_extension(physical_device, VK_AMD_SHADER_CORE_PROPERTIES_EXTENSION_NAME);
    const bool nv =
        offers_device_extension(physical_device, VK_NV_SHADER_SM_BUILTINS_EXTENSION_NAME);
    if (!amd && !nv) return cores;

    VkPhysicalDeviceShaderCorePropertiesAMD amd_cores{};
    amd_cores.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SHADER_CORE_PROPERTIES_AMD;
    VkPhysicalDeviceShaderSMBuiltinsPropertiesNV nv_cores{};
    nv_cores.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SHADER_SM_BUILTINS_PROPERTIES_NV;
    VkPhysicalDeviceSubgroupProperties subgroup{};
    subgroup.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SUBGROUP_PROPERTIES;
    VkPhysicalDeviceProperties2 properties2{};
    properties2.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PROPERTIES_2;
    void** next = &properties2.pNext;
    if (amd) {
        *next = &amd_cores;
        next = &amd_cores.pNext;
    }
    if (nv) {
        *next = &nv_cores;
        next = &nv_cores.pNext;
    }
    *next = &subgroup;
    vkGetPhysicalDeviceProperties2(physical_device, &properties2);

    if (amd) {
        cores.compute_units = amd_cores.shaderEngineCount * amd_cores.shaderArraysPerEngineCount *
                              amd_cores.computeUnitsPerShaderArray;
        cores.invocations_per_unit =
            amd_cores.simdPerComputeUnit * amd_cores.wavefrontsPerSimd * amd_cores.wavefrontSize;
    } else {
        // A warp is a subgroup: 32 invocations on every NVIDIA card so far.
        cores.compute_units = nv_cores.shaderSMCount;
        cores.invocations_per_unit = nv_cores.shaderWarpsPerSM * subgroup.subgroupSize;
    }
    return cores;
}

}  // namespace vl::gpu
