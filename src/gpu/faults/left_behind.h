#pragma once

// The devices left behind (gpu/devices_left_behind.h), as the tests see them: how many there
// are, and destroying them once the work they hold is known to have finished (the stuck fault
// submits none), so that the leak checker sees a clean exit. Linked only by the tests and
// vl-gpu-miner-loopback; no Vulkan type in this header.
#include <cstddef>

namespace vl::gpu {

std::size_t count_devices_left_behind();
void destroy_devices_left_behind();

}  // namespace vl::gpu
