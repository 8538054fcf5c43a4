#pragma once

#include "lib/gpu_miner.h"
#include "mining/geometry_tuner.h"

namespace vl {

// What a card's automatic geometry starts from: the driver's figures for its shader cores and
// the fewest threads of one dispatch of a sliced batch.
DeviceShape device_shape_of(const GpuMiner& card);

}  // namespace vl
