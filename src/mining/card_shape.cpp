#include "mining/card_shape.h"

namespace vl {

DeviceShape device_shape_of(const GpuMiner& card) {
    const gpu::ShaderCores cores = card.shader_cores();
    return device_shape(cores.compute_units, cores.invocations_per_unit, card.slice_minimum());
}

}  // namespace vl
