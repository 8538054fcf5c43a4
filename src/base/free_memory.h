#pragma once

namespace vl {

// The number of malloc arenas the miner keeps, main's included. glibc gives a thread that finds
// every arena in use a new one, up to eight per processor, and each new arena keeps what it once
// held; every card opened again brings a fresh set of driver threads, so on a machine with many
// processors each recovery could leave a megabyte or more behind until that limit was reached.
// The miner's own threads allocate little once mining, but a software card's worker threads
// allocate as they hash: with twelve lavapipe cards, two arenas cost a fifth of the rate and
// eight cost nothing measurable.
inline constexpr int MALLOC_ARENAS = 8;

// Bounds the allocator's arenas to MALLOC_ARENAS unless the environment sets MALLOC_ARENA_MAX.
// glibc fixes its limit for good once threads have made a few arenas, so this is called before
// any thread starts.
void bound_allocator_arenas();

// Gives the memory the allocator holds free (in every thread's arena) back to the system. A
// card opened again has its kernel compiled by the driver on a thread of its own, which leaves
// tens of megabytes free in that thread's arena; without this, resident memory would climb by
// that much for each new arena until every one had been used.
void return_free_memory();

}  // namespace vl
