#pragma once

// How a kernel setup becomes a pipeline on a given device: which of its modules the device runs
// and the specialization of each variant. Shared by the devices that run kernels and by the
// inspection of what a driver's compiler makes of them. Included only by src/gpu sources.
#include <vulkan/vulkan.h>

#include <cstdint>
#include <span>
#include <vector>

#include "gpu/device_profile.h"
#include "gpu/kernel_device.h"
#include "gpu/vulkan_objects.h"
#include "base/result.h"

namespace vl::gpu {

struct ChosenModule {
    std::span<const std::uint32_t> spirv;
    bool needs_int16 = false;  // the device feature shaderInt16 must be enabled
    bool needs_int64 = false;  // the device feature shaderInt64 must be enabled
    KernelModule kind = KernelModule::plain;
};

// The one place that decides which of the setup's modules a device runs, from its profile (its
// vendor and driver) and its features (see KernelSetup::module for a forced choice): the
// 64-bit-rotations module on NVIDIA's cards, whose compilers (Mesa's NAK, and CUDA's for NVIDIA's
// own driver) make one funnel shift of a 64-bit shift but three instructions of the other modules'
// rotations, with its additions as multiply-adds on Turing, Ampere and Ada (by PCI device ID); the plain module on Intel's, whose compiler (ANV) makes two moves of a swap of
// 16-bit halves where a rotation is one instruction; elsewhere the 16-bit-types module when
// the device offers shaderInt16. The plain module whenever the one chosen is missing or its
// feature is not offered.
ChosenModule choose_module(VkPhysicalDevice physical_device, const DeviceProfile& profile,
                           const KernelSetup& setup);

// The device features a module needs, to enable at device creation.
VkPhysicalDeviceFeatures features_for(const ChosenModule& module);

// The layouts of every kernel of this program: set 0 with a uniform buffer at binding 0 and a
// storage buffer at binding 1, for the compute stage.
struct KernelLayouts {
    DeviceObject<VkDescriptorSetLayout> set;
    DeviceObject<VkPipelineLayout> pipeline;
};

Result<KernelLayouts> create_kernel_layouts(VkDevice device);

// A shader module of the SPIR-V; it is needed only while pipelines are built from it.
Result<DeviceObject<VkShaderModule>> create_shader_module(VkDevice device,
                                                          std::span<const std::uint32_t> spirv);

// The compute pipeline of the module's "main" for one variant's specialization values.
// `stage_next` is chained into the stage's creation (a required subgroup size, say).
Result<DeviceObject<VkPipeline>> create_kernel_pipeline(VkDevice device, VkShaderModule module,
                                                        VkPipelineLayout layout,
                                                        const SpecializationValues& values,
                                                        VkPipelineCreateFlags flags = 0,
                                                        const void* stage_next = nullptr);

// VkSpecializationInfo for the values of constants 0, 1, ...; valid while both this object and
// the values live.
class Specialization {
  public:
    explicit Specialization(const SpecializationValues& values);
    Specialization(const Specialization&) = delete;
    Specialization& operator=(const Specialization&) = delete;

    const VkSpecializationInfo* info() const { return &info_; }

  private:
    std::vector<VkSpecializationMapEntry> entries_;
    VkSpecializationInfo info_{};
};

}  // namespace vl::gpu
