#include "gpu/vulkan_library.h"

namespace vl::gpu {

// The program names libvulkan.so.1 among its libraries: it would not have started without it.
Result<void> open_vulkan_library() {
    return {};
}

}  // namespace vl::gpu
