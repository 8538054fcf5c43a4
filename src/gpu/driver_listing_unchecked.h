#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vl::gpu {

// Leak checking paused while the driver lists its devices, in builds with the leak checker.
// Lavapipe reads the processor's topology the first time its library lists its devices and
// keeps what it read (on AMD's Zen 1 to 4, a 128-byte mask per L3 cache) in a global of its own.
// The loader unloads the driver with the last instance, and the checker at exit finds the block
// unreferenced and allocated from code that is gone: no frame of it has a name to suppress it
// by. Nothing of this program runs inside the listing, so none of its own leaks can hide here.
class DriverListingUnchecked {
  public:
#if defined(__SANITIZE_ADDRESS__)
    DriverListingUnchecked() {
        __lsan_disable();
    }
    ~DriverListingUnchecked() {
        __lsan_enable();
    }
#else
    DriverListingUnchecked() = default;
#endif
    DriverListingUnchecked(const DriverListingUnchecked&) = delete;
    DriverListingUnchecked& operator=(const DriverListingUnchecked&) = delete;
};

}  // namespace vl::gpu
