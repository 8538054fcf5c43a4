#pragma once

namespace vl {

// Gives the memory the allocator holds free (in every thread's arena) back to the system. A
// card opened again has its kernel compiled by the driver on a thread of its own, which leaves
// tens of megabytes free in that thread's arena; without this, resident memory would climb by
// that much for each new arena until every one had been used.
void return_free_memory();

}  // namespace vl
