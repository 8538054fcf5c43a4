#include "base/free_memory.h"

#include <malloc.h>

#include <cstdlib>

namespace vl {

void bound_allocator_arenas() {
    // An operator's own MALLOC_ARENA_MAX, which glibc has read already, stays in force.
    if (std::getenv("MALLOC_ARENA_MAX") != nullptr) return;
    mallopt(M_ARENA_MAX, MALLOC_ARENAS);
}

void return_free_memory() {
    malloc_trim(0);
}

}  // namespace vl
