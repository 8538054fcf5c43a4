#include "base/free_memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace vl {
namespace {

// The allocator's arenas as glibc itself lists them.
int arenas_in_use() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (out == nullptr) return -1;
    malloc_info(0, out);
    std::fclose(out);
    const std::string xml(text, size);
    std::free(text);
    int heaps = 0;
    for (std::size_t at = xml.find("<heap nr="); at != std::string::npos;
         at = xml.find("<heap nr=", at + 1)) {
        ++heaps;
    }
    return heaps;
}

// Many threads allocating while all of them are alive, as a reopened card's driver threads do
// beside the old ones: unbounded, glibc would give most of them an arena of their own (up to
// eight per processor, sixteen on two).
TEST(AllocatorArenas, ManyThreadsShareTheBoundedArenas) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator replaces glibc's";
#endif
    if (std::getenv("MALLOC_ARENA_MAX") != nullptr) GTEST_SKIP() << "MALLOC_ARENA_MAX is set";
    bound_allocator_arenas();
    constexpr int THREADS = 40;
    std::latch all_allocated(THREADS);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&all_allocated] {
            void* block = std::malloc(64 * 1024);
            all_allocated.arrive_and_wait();
            std::free(block);
        });
    }
    for (auto& thread : threads) thread.join();
    const int arenas = arenas_in_use();
    EXPECT_GE(arenas, 2);  // the threads did get arenas besides main's
    EXPECT_LE(arenas, MALLOC_ARENAS);
}

}  // namespace
}  // namespace vl
