// The first hashes of a process, on many threads at the very same moment: the mining threads
// re-check their cards' nonces at once, and nothing may race on the hashing library's setup.
// Each test runs in a process of its own, so these are the process's first hashes.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>
#include <vector>

#include "model/mining_header.h"

namespace vl {
namespace {

TEST(PowHash, FirstHashesOnManyThreadsAtOnce) {
    constexpr std::size_t THREADS = 8;
    HeaderPrefix prefix{};
    for (std::size_t i = 0; i < prefix.size(); ++i) prefix[i] = static_cast<std::uint8_t>(i);
    std::vector<Hash256> hashes(THREADS);
    std::barrier start(THREADS);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            hashes[t] = pow_hash(assemble_header(prefix, t));
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t t = 0; t < THREADS; ++t) {
        EXPECT_EQ(hashes[t], pow_hash(assemble_header(prefix, t))) << t;
    }
}

}  // namespace
}  // namespace vl
