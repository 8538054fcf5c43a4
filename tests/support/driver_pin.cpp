#include "support/driver_pin.h"

#include <dlfcn.h>

namespace vl::test {

void keep_software_driver_loaded() {
    // The same file as the one lavapipe's manifest names, so the loader's later dlopen gets
    // this handle. Never closed: RTLD_NODELETE keeps it past every dlclose.
    static void* const pinned = dlopen("libvulkan_lvp.so", RTLD_NOW | RTLD_NODELETE);
    (void)pinned;
}

}  // namespace vl::test
