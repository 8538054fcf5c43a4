#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gpu/vulkan_library.h"

using VulkanEntryPoint = void (*)();

extern "C" {

// Where every entry point jumps until a loader is open: a Vulkan call before
// open_vulkan_library is a fault in the start-up order, never a state to mine on.
[[noreturn]] void vl_vulkan_not_open() {
    std::fputs("vl-gpu-miner: a Vulkan function was called before the Vulkan loader was opened\n",
               stderr);
    std::abort();
}

// The pointers the entry points of vulkan_entry_points.S jump through. Written once, on the main
// thread during start-up, before any thread that could call Vulkan exists.
#define VL_VULKAN_FUNCTION(name) \
    __attribute__((visibility("hidden"))) VulkanEntryPoint vl_vk_##name = &vl_vulkan_not_open;
#include "gpu/vulkan_functions.inc"
#undef VL_VULKAN_FUNCTION
}

namespace vl::gpu {
namespace {

struct EntryPoint {
    const char* name;
    VulkanEntryPoint* target;
};

constexpr EntryPoint ENTRY_POINTS[] = {
#define VL_VULKAN_FUNCTION(name) {#name, &vl_vk_##name},
#include "gpu/vulkan_functions.inc"
#undef VL_VULKAN_FUNCTION
};

// The machine's own loader, found as the dynamic linker finds any library (so that its
// configuration, its layers and its knowledge of newer drivers apply), then the copy that the
// release ships in lib/ beside the program ($ORIGIN is the program's folder).
constexpr std::array<const char*, 2> LOADERS = {"libvulkan.so.1", "$ORIGIN/lib/libvulkan.so.1"};

// Looks every entry point up in an opened loader; sets them all, or none and says which one it
// lacks.
Result<void> take_entry_points(void* library) {
    std::array<VulkanEntryPoint, std::size(ENTRY_POINTS)> found{};
    for (std::size_t i = 0; i < found.size(); ++i) {
        // dlsym gives an object pointer; POSIX guarantees it converts to a function pointer.
        found[i] = reinterpret_cast<VulkanEntryPoint>(::dlsym(library, ENTRY_POINTS[i].name));
        if (found[i] == nullptr) return Error{std::string("it has no ") + ENTRY_POINTS[i].name};
    }
    for (std::size_t i = 0; i < found.size(); ++i) *ENTRY_POINTS[i].target = found[i];
    return {};
}

Result<void> open_first_loader() {
    std::string failures;
    for (const char* path : LOADERS) {
        void* library = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
        std::string why;
        if (library == nullptr) {
            const char* error = ::dlerror();
            why = error != nullptr ? error : "cannot be opened";
        } else if (auto taken = take_entry_points(library); !taken) {
            why = taken.error().message;
            ::dlclose(library);
        } else {
            return {};  // the loader stays open for the life of the process
        }
        failures += failures.empty() ? "" : "; ";
        failures += std::string(path) + ": " + why;
    }
    return Error{"no usable Vulkan loader (" + failures + ")"};
}

}  // namespace

Result<void> open_vulkan_library() {
    static const Result<void> outcome = open_first_loader();
    return outcome;
}

}  // namespace vl::gpu
