#include "base/free_memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "support/own_process.h"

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
// beside the old ones, more of them than the bound: unbounded, glibc would give most of them an
// arena of their own (up to eight per processor online, whatever the affinity). The bound is set
// before any thread starts, as the program sets it, so the test runs in a process of its own: an
// earlier test's threads would have made arenas already.
TEST(AllocatorArenas, ManyThreadsShareTheBoundedArenas) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator replaces glibc's";
#endif
    if (!test::in_own_process()) return test::run_in_own_process();
    if (std::getenv("MALLOC_ARENA_MAX") != nullptr) GTEST_SKIP() << "MALLOC_ARENA_MAX is set";
    bound_allocator_arenas();
    const int bound = allocator_arenas(usable_processors());
    const int thread_count = bound + 16;
    std::latch all_allocated(thread_count);
    std::vector<std::thread> threads;
    for (int i = 0; i < thread_count; ++i) {
        threads.emplace_back([&all_allocated] {
            void* block = std::malloc(64 * 1024);
            all_allocated.arrive_and_wait();
            std::free(block);
        });
    }
    for (auto& thread : threads) thread.join();
    const int arenas = arenas_in_use();
    EXPECT_GE(arenas, 2);  // the threads did get arenas besides main's
    EXPECT_LE(arenas, bound);
}

// Where the blocks go, so that the compiler cannot drop a malloc and its free.
void* volatile kept_block = nullptr;

// The driver's compiler frees blocks of megabytes on every card opened again. With glibc's
// thresholds left to rise, the first such block freed lifts them to its size: every block below
// it is carved from an arena from then on, where the next compile's blocks leave holes between
// what stays. Held, a block of a few hundred kilobytes still gets a mapping of its own after
// one of megabytes was freed.
// The thresholds are held before anything large is freed, as the program holds them at its
// start, so the test runs in a process of its own: after an earlier test freed blocks of
// megabytes (a captured console's text), glibc had raised its thresholds and kept megabytes
// free in the arena, from which the block would be carved whatever the thresholds are now.
TEST(AllocatorThresholds, LargeBlocksKeepTheirOwnMappingsAfterALargerOneIsFreed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator replaces glibc's";
#endif
    if (!test::in_own_process()) return test::run_in_own_process();
    const char* const tunables = std::getenv("GLIBC_TUNABLES");
    if ((tunables != nullptr && std::strstr(tunables, "threshold") != nullptr) ||
        std::getenv("MALLOC_MMAP_THRESHOLD_") != nullptr ||
        std::getenv("MALLOC_TRIM_THRESHOLD_") != nullptr) {
        GTEST_SKIP() << "the environment sets the allocator's thresholds";
    }
    hold_allocator_thresholds();
    constexpr std::size_t LARGE = 4 << 20;
    constexpr std::size_t BLOCK = 256 << 10;  // above ALLOCATOR_THRESHOLD_BYTES, below LARGE
    static_assert(BLOCK > ALLOCATOR_THRESHOLD_BYTES);
    kept_block = std::malloc(LARGE);
    ASSERT_NE(kept_block, nullptr);
    std::memset(kept_block, 1, LARGE);
    std::free(kept_block);
    const std::size_t mappings_before = mallinfo2().hblks;
    kept_block = std::malloc(BLOCK);
    ASSERT_NE(kept_block, nullptr);
    const std::size_t mappings_with_block = mallinfo2().hblks;
    std::free(kept_block);
    const std::size_t mappings_after = mallinfo2().hblks;
    EXPECT_EQ(mappings_with_block, mappings_before + 1);
    EXPECT_EQ(mappings_after, mappings_before);  // given back whole on its free
}

}  // namespace
}  // namespace vl
