#include "cpu_ceiling.h"

#include <blake3.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace vl::bench {
namespace {

constexpr std::size_t BUFFER_BYTES = 64u << 20;
// BLAKE3 over 64 MiB: 65,536 chunks of 16 block compressions, plus 65,535 parent nodes.
constexpr double COMPRESSIONS_PER_BUFFER = 1'114'111.0;

}  // namespace

double cpu_ceiling(unsigned threads, double seconds) {
    using Clock = std::chrono::steady_clock;
    std::atomic<std::uint64_t> buffers_hashed{0};
    std::atomic<bool> stop{false};
    std::barrier start_line(static_cast<std::ptrdiff_t>(threads) + 1);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::vector<std::uint8_t> buffer(BUFFER_BYTES);
            for (std::size_t i = 0; i < buffer.size(); ++i) {
                buffer[i] = static_cast<std::uint8_t>(i * 31 + t);
            }
            std::uint8_t out[BLAKE3_OUT_LEN];
            start_line.arrive_and_wait();
            while (!stop.load(std::memory_order_relaxed)) {
                blake3_hasher hasher;
                blake3_hasher_init(&hasher);
                blake3_hasher_update(&hasher, buffer.data(), buffer.size());
                blake3_hasher_finalize(&hasher, out, sizeof out);
                buffers_hashed.fetch_add(1, std::memory_order_relaxed);
            }
        });
    }
    start_line.arrive_and_wait();
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& worker : workers) worker.join();
    // Buffers still in progress at the stop finish after it; the time they took counts.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double compressions =
        static_cast<double>(buffers_hashed.load()) * COMPRESSIONS_PER_BUFFER;
    return compressions / elapsed / 2.0;
}

}  // namespace vl::bench
