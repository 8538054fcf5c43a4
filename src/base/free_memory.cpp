#include "base/free_memory.h"

#include <malloc.h>

namespace vl {

void bound_allocator_arenas() {
    mallopt(M_ARENA_MAX, MALLOC_ARENAS);
}

void return_free_memory() {
    malloc_trim(0);
}

}  // namespace vl
