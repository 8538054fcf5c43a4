#pragma once

#include "base/result.h"

// Where the Vulkan loader (libvulkan.so.1) comes from. The ordinary build links it: the dynamic
// linker has loaded it before the program starts. The portable build opens it at run time: the
// machine's own loader when there is one, else the copy in lib/ beside the program.
namespace vl::gpu {

// Makes the Vulkan functions callable; called before the first of them (Instance::create). The
// first call decides; later calls return its outcome. An Error names the loaders tried and why
// each failed.
Result<void> open_vulkan_library();

}  // namespace vl::gpu
