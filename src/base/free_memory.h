#pragma once

namespace vl {

// The fewest malloc arenas the miner keeps, main's included: glibc's own limit on a machine of
// two processors. glibc gives a thread that finds every arena in use a new one, up to eight per
// processor online, and each new arena keeps what it once held; every card opened again brings
// a fresh set of driver threads, so on a machine with many processors each recovery could leave
// a megabyte or more behind until that limit was reached.
inline constexpr int MALLOC_ARENAS_LEAST = 16;

// Arenas per processor the miner may use. A software card has about two threads per processor
// it may run on (its rasteriser's and its compute pool's, 25 in all on 10 processors with the
// miner's own), and they allocate at every dispatch; threads that share an arena wait for its
// lock. With eight arenas one lavapipe card on 15 processors made up to 4,600 futex calls a
// second on the arenas' locks (none with glibc's own limit) and mined about a tenth less at the
// default geometry, whose batches are short; with two per processor, fewer arenas than the
// card's threads, it still mined a tenth less side by side. Four per processor give each of
// them its own (docs/performance.md).
inline constexpr int MALLOC_ARENAS_PER_PROCESSOR = 4;

// The arena limit for a process that may run on `processors` processors: four per processor,
// at least MALLOC_ARENAS_LEAST.
int allocator_arenas(int processors);

// The processors this process may run on (its affinity; the online ones if that cannot be read).
int usable_processors();

// Bounds the allocator's arenas to allocator_arenas(usable_processors()) unless the environment
// sets MALLOC_ARENA_MAX. glibc fixes its limit for good once threads have made a few arenas, so
// this is called before any thread starts.
void bound_allocator_arenas();

// The size from which a block gets a mapping of its own (given back whole when freed), and the
// free space at the top of an arena past which the arena gives the rest back. glibc starts both
// at 128 KiB but raises them as blocks are freed, up to 32 and 64 MiB, and the driver's compiler
// frees blocks of a megabyte and more on every card opened again: afterwards those blocks are
// carved from the arenas, and each compile leaves holes between what stays that no trim can give
// back. Held at glibc's starting value, a two-card rig failing every 55 s for 20 minutes ended
// at 103 MB instead of 116 MB (its arenas 35 MB resident for 32 MB in use, instead of 48 MB),
// and twelve cards hold 242 MB instead of 270 MB.
// Mining allocates only small blocks: the rate is the same.
inline constexpr int ALLOCATOR_THRESHOLD_BYTES = 128 * 1024;

// Holds both thresholds at ALLOCATOR_THRESHOLD_BYTES unless the environment sets them
// (GLIBC_TUNABLES, MALLOC_MMAP_THRESHOLD_, MALLOC_TRIM_THRESHOLD_). Called with
// bound_allocator_arenas, before any thread starts.
void hold_allocator_thresholds();

// Gives the memory the allocator holds free (in every thread's arena) back to the system. A
// card opened again has its kernel compiled by the driver on a thread of its own, which leaves
// tens of megabytes free in that thread's arena; without this, resident memory would climb by
// that much for each new arena until every one had been used.
void return_free_memory();

}  // namespace vl
