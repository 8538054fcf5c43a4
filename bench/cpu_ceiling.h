#pragma once

namespace vl::bench {

// The BLAKE3 library's throughput with `threads` threads, each hashing its own 64 MiB buffer
// with its own hasher for about `seconds`, as proof-of-work nonces per second: compressions
// per second divided by two, a nonce costing two compressions.
double cpu_ceiling(unsigned threads, double seconds);

}  // namespace vl::bench
