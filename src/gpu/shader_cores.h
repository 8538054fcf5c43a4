#pragma once

#include <cstdint>

namespace vl::gpu {

// What the driver says about the card's shader cores, where it says anything
// (VK_AMD_shader_core_properties, VK_NV_shader_sm_builtins); zero where it does not. A hint
// for how many threads keep the card busy, not a measurement.
struct ShaderCores {
    std::uint32_t compute_units = 0;  // AMD compute units, NVIDIA streaming multiprocessors
    // Invocations one unit holds at once: its wave slots times the wave width.
    std::uint32_t invocations_per_unit = 0;
};

}  // namespace vl::gpu
