#include "base/free_memory.h"

#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vl {

int allocator_arenas(int processors) {
    return std::max(MALLOC_ARENAS_LEAST, MALLOC_ARENAS_PER_PROCESSOR * processors);
}

int usable_processors() {
    // The driver's worker threads follow the affinity (taskset), not the processors online.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

void bound_allocator_arenas() {
    // An operator's own MALLOC_ARENA_MAX, which glibc has read already, stays in force.
    if (std::getenv("MALLOC_ARENA_MAX") != nullptr) return;
    mallopt(M_ARENA_MAX, allocator_arenas(usable_processors()));
}

void hold_allocator_thresholds() {
    // An operator's own thresholds, which glibc has read already, stay in force.
    const char* const tunables = std::getenv("GLIBC_TUNABLES");
    const bool tuned = tunables != nullptr && (std::strstr(tunables, "mmap_threshold") != nullptr ||
                                               std::strstr(tunables, "trim_threshold") != nullptr);
    if (tuned || std::getenv("MALLOC_MMAP_THRESHOLD_") != nullptr ||
        std::getenv("MALLOC_TRIM_THRESHOLD_") != nullptr) {
        return;
    }
    // Setting either one stops glibc from raising both as blocks are freed.
    mallopt(M_MMAP_THRESHOLD, ALLOCATOR_THRESHOLD_BYTES);
    mallopt(M_TRIM_THRESHOLD, ALLOCATOR_THRESHOLD_BYTES);
}

void return_free_memory() {
    malloc_trim(0);
}

}  // namespace vl
