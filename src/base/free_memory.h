#pragma once

namespace vl {

// The number of malloc arenas the miner keeps, main's included. glibc gives a thread that finds
// every arena busy a new one, up to eight per processor, and each new arena keeps what it once
// held; every card opened again brings a fresh set of driver threads, so on a machine with many
// processors each recovery could leave a megabyte or more behind until that limit was reached.
// Once mining, the program allocates little (a line now and then, a batch's bookkeeping), and
// small blocks come from each thread's own cache without taking an arena's lock: two arenas
// cost no hash rate.
inline constexpr int MALLOC_ARENAS = 2;

// Bounds the allocator's arenas to MALLOC_ARENAS. glibc fixes its limit for good once threads
// have made a few arenas, so this is called before any thread starts.
void bound_allocator_arenas();

// Gives the memory the allocator holds free (in every thread's arena) back to the system. A
// card opened again has its kernel compiled by the driver on a thread of its own, which leaves
// tens of megabytes free in that thread's arena; without this, resident memory would climb by
// that much for each new arena until every one had been used.
void return_free_memory();

}  // namespace vl
