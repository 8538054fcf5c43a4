#pragma once

#include <functional>

#include "base/result.h"

namespace vl {

// Starts a detached thread with the default stack size; nobody joins or watches it. The Error
// carries the system's reason when the thread cannot be created.
Result<void> spawn_detached(std::function<void()> body);

}  // namespace vl
