#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "gpu/kernel_device.h"

// What a driver's shader compiler made of a compute kernel, as the driver reports it through
// VK_KHR_pipeline_executable_properties: statistics (instructions, registers, spills,
// occupancy) and internal representations such as the machine code's disassembly. Meant for
// drivers that offer a device without hardware (Mesa's RADV with RADV_FORCE_FAMILY), on which
// pipelines can be built but nothing can run: the inspection allocates no device memory.
namespace vl::gpu {

struct ExecutableStatistic {
    std::string name;  // as the driver names it, e.g. "VGPRs"
    std::string description;
    double value = 0;  // integers, booleans (0 or 1) and floats alike
};

struct ExecutableRepresentation {
    std::string name;  // e.g. "Assembly"
    std::string description;
    std::string text;
};

// One executable of the pipeline (a compute pipeline has one: its compute shader).
struct PipelineExecutable {
    std::string name;
    std::string description;
    std::vector<ExecutableStatistic> statistics;
    std::vector<ExecutableRepresentation> representations;

    std::optional<double> statistic(std::string_view statistic_name) const;
    std::optional<std::string_view> representation(std::string_view representation_name) const;
};

struct PipelineInspection {
    std::string device_name;  // the physical device the pipeline was built for
    std::string driver_info;  // the driver's own version text ("Mesa 25.0.7"), when it gives one
    std::uint32_t device_id = 0;   // the PCI device ID the driver reports
    bool int16_module = false;     // built from the setup's 16-bit-types module
    std::string_view module_name;  // the module's name (kernel_module_name)
    std::vector<PipelineExecutable> executables;
};

// Builds pipeline `variant` of the kernel setup on the first physical device that offers
// pipeline executable properties, from the module and with the features that a KernelDevice
// would use there, and returns what the driver reports about it. Errors: no such device, no
// such variant, or the Vulkan call that failed.
// `subgroup_size`, when not 0, is required of the pipeline (VK_EXT_subgroup_size_control): 32
// makes RADV compile for wave32, where RDNA 3 and later can issue two operations at once.
Result<PipelineInspection> inspect_kernel_pipeline(const KernelSetup& setup, std::size_t variant,
                                                   std::uint32_t subgroup_size = 0);

}  // namespace vl::gpu
