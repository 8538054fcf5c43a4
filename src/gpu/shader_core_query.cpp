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
    if (offers_device_extension(physical_device, VK_AMD_SHADER_CORE_PROPERTIES_EXTENSION_NAME)) {
        const auto amd = chained_properties<VkPhysicalDeviceShaderCorePropertiesAMD>(
            physical_device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SHADER_CORE_PROPERTIES_AMD);
        cores.compute_units =
            amd.shaderEngineCount * amd.shaderArraysPerEngineCount * amd.computeUnitsPerShaderArray;
        cores.invocations_per_unit =
            amd.simdPerComputeUnit * amd.wavefrontsPerSimd * amd.wavefrontSize;
    } else if (offers_device_extension(physical_device, VK_NV_SHADER_SM_BUILTINS_EXTENSION_NAME)) {
        const auto nv = chained_properties<VkPhysicalDeviceShaderSMBuiltinsPropertiesNV>(
            physical_device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SHADER_SM_BUILTINS_PROPERTIES_NV);
        // A warp is a subgroup: 32 invocations on every NVIDIA card so far.
        const auto subgroup = chained_properties<VkPhysicalDeviceSubgroupProperties>(
            physical_device, VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_SUBGROUP_PROPERTIES);
        cores.compute_units = nv.shaderSMCount;
        cores.invocations_per_unit = nv.shaderWarpsPerSM * subgroup.subgroupSize;
    }
    return cores;
}

}  // namespace vl::gpu
