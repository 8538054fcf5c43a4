// The kernel's two BLAKE3 compressions per nonce in CUDA, for one measurement only: what
// NVIDIA's own compiler (nvcc and ptxas, the closest offline stand-in for the proprietary
// Vulkan driver's) makes of the hashing, counted in SASS instructions per nonce by
// bench/cuda-sass-count.sh. Never part of the miner. The loop has the shape of the Vulkan
// kernel's GPU form: the six quarter-rounds of round 1 that read neither nonce word are done
// once, each nonce runs the rest of the first compression and the second one as far as hash
// word 0, and only a nonce whose word 0 passes the mask gets the full hash.
//
// This header holds the hashing, which compiles as host C++ too (without __CUDACC__), so that
// bench/cuda/cuda_check.cpp compares its hashes with the BLAKE3 library's; blake3_pow.cu holds
// the kernel around it.
#pragma once

#include <stdint.h>

#ifdef __CUDACC__
#define VL_HD __host__ __device__ __forceinline__
#else
#define VL_HD inline
#endif

namespace vl_cuda {

// Functions rather than arrays: device code reads no host constant arrays.
VL_HD constexpr uint32_t iv(int i) {
    return i == 0   ? 0x6A09E667u
           : i == 1 ? 0xBB67AE85u
           : i == 2 ? 0x3C6EF372u
           : i == 3 ? 0xA54FF53Au
           : i == 4 ? 0x510E527Fu
           : i == 5 ? 0x9B05688Cu
           : i == 6 ? 0x1F83D9ABu
                    : 0x5BE0CD19u;
}
constexpr uint32_t CHUNK_START = 1u, CHUNK_END = 2u, ROOT = 8u;
constexpr uint32_t BLOCK_LEN = 64u, BLOCK1_LEN = 28u;

// The message word that position i of round r reads, one nibble per position: BLAKE3's
// permutation applied r times. No loop and no array, so that it folds to a constant.
VL_HD constexpr int schedule(int r, int i) {
    const uint64_t round = r == 0   ? 0xfedcba9876543210ull
                           : r == 1 ? 0x8fe95cb1d407a362ull
                           : r == 2 ? 0x18fb0956e72dca43ull
                           : r == 3 ? 0x61852b04fd3e9c7aull
                           : r == 4 ? 0x461035278eafb9dcull
                           : r == 5 ? 0x7462a03d1fc85be9ull
                                    : 0xd743c2ae689105fbull;
    return static_cast<int>((round >> (4 * i)) & 15u);
}

// The rotation as each of the Vulkan kernel's modules writes it: by a constant; by the
// constant plus a multiple of 32 known only at run time (the GPU form of the plain and
// 16-bit-types modules); through a 64-bit shift of a word that holds x twice (the
// 64-bit-rotations module). VL_CUDA_ROTATION 0, 1 or 2 picks the one the hashing uses.
#ifdef __CUDACC__
__constant__ uint32_t rotation_offset;  // 0 in every run, but the compiler cannot know it
#else
inline uint32_t rotation_offset = 0;
#endif

VL_HD uint32_t rotr_constant(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

VL_HD uint32_t rotr_offset(uint32_t x, int n) {
    const uint32_t m = static_cast<uint32_t>(n) + rotation_offset;
    return (x >> (m & 31u)) | (x << ((32u - m) & 31u));
}

VL_HD uint32_t rotr_wide(uint32_t x, int n) {
    return static_cast<uint32_t>(((static_cast<uint64_t>(x) << 32) | x) >> n);
}

#ifndef VL_CUDA_ROTATION
#define VL_CUDA_ROTATION 0
#endif

VL_HD uint32_t rotr(uint32_t x, int n) {
#if VL_CUDA_ROTATION == 1
    return rotr_offset(x, n);
#elif VL_CUDA_ROTATION == 2
    return rotr_wide(x, n);
#else
    return rotr_constant(x, n);
#endif
}

// The additions as the 64-bit-rotations module writes them with VL_CUDA_ADDS 1: multiply-adds
// by a one the compiler cannot see through (a two-input addition one multiply-add, a
// three-input one two), so that they run on the multiply-add pipe; plain additions with 0.
#ifdef __CUDACC__
__constant__ uint32_t add_one;  // 1 in every run, but the compiler cannot know it
#else
inline uint32_t add_one = 1;
#endif

#ifndef VL_CUDA_ADDS
#define VL_CUDA_ADDS 0
#endif

VL_HD uint32_t add2(uint32_t x, uint32_t y) {
#if VL_CUDA_ADDS == 1
    return x * add_one + y;
#else
    return x + y;
#endif
}

VL_HD uint32_t add3(uint32_t x, uint32_t y, uint32_t z) {
#if VL_CUDA_ADDS == 1
    return (x * add_one + y) * add_one + z;
#else
    return x + y + z;
#endif
}

VL_HD void g(uint32_t* s, int a, int b, int c, int d, uint32_t mx, uint32_t my) {
    s[a] = add3(s[a], s[b], mx);
    s[d] = rotr(s[d] ^ s[a], 16);
    s[c] = add2(s[c], s[d]);
    s[b] = rotr(s[b] ^ s[c], 12);
    s[a] = add3(s[a], s[b], my);
    s[d] = rotr(s[d] ^ s[a], 8);
    s[c] = add2(s[c], s[d]);
    s[b] = rotr(s[b] ^ s[c], 7);
}

VL_HD void column_step(uint32_t* s, const uint32_t* m, int r) {
    g(s, 0, 4, 8, 12, m[schedule(r, 0)], m[schedule(r, 1)]);
    g(s, 1, 5, 9, 13, m[schedule(r, 2)], m[schedule(r, 3)]);
    g(s, 2, 6, 10, 14, m[schedule(r, 4)], m[schedule(r, 5)]);
    g(s, 3, 7, 11, 15, m[schedule(r, 6)], m[schedule(r, 7)]);
}

VL_HD void diagonal_step(uint32_t* s, const uint32_t* m, int r) {
    g(s, 0, 5, 10, 15, m[schedule(r, 8)], m[schedule(r, 9)]);
    g(s, 1, 6, 11, 12, m[schedule(r, 10)], m[schedule(r, 11)]);
    g(s, 2, 7, 8, 13, m[schedule(r, 12)], m[schedule(r, 13)]);
    g(s, 3, 4, 9, 14, m[schedule(r, 14)], m[schedule(r, 15)]);
}

VL_HD void start_state(uint32_t* s, const uint32_t* cv, uint32_t len, uint32_t flags) {
    for (int i = 0; i < 8; ++i) s[i] = cv[i];
    for (int i = 0; i < 4; ++i) s[8 + i] = iv(i);
    s[12] = 0;
    s[13] = 0;
    s[14] = len;
    s[15] = flags;
}

// Round 1 of block 0 without the two quarter-rounds that read the nonce (words 11 and 12): the
// same for every nonce of a header. `header` holds the 92 bytes as 23 little-endian words.
VL_HD void nonce_free_start(const uint32_t* header, uint32_t* s) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) m[i] = header[i];
    m[11] = 0;
    m[12] = 0;
    const uint32_t key[8] = {iv(0), iv(1), iv(2), iv(3), iv(4), iv(5), iv(6), iv(7)};
    start_state(s, key, BLOCK_LEN, CHUNK_START);
    column_step(s, m, 0);
    g(s, 0, 5, 10, 15, m[8], m[9]);
    g(s, 3, 4, 9, 14, m[14], m[15]);
}

// The first compression's chaining value, from the nonce-free start.
VL_HD void first_compression(const uint32_t* header, const uint32_t* start, uint32_t lo,
                             uint32_t hi, uint32_t* cv1) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) m[i] = header[i];
    m[11] = lo;
    m[12] = hi;
    uint32_t s[16];
    for (int i = 0; i < 16; ++i) s[i] = start[i];
    g(s, 1, 6, 11, 12, m[10], m[11]);
    g(s, 2, 7, 8, 13, m[12], m[13]);
#ifdef __CUDACC__
#pragma unroll
#endif
    for (int r = 1; r < 7; ++r) {
        column_step(s, m, r);
        diagonal_step(s, m, r);
    }
    for (int i = 0; i < 8; ++i) cv1[i] = s[i] ^ s[i + 8];
}

VL_HD void block1_words(const uint32_t* header, uint32_t* m) {
    for (int i = 0; i < 16; ++i) m[i] = i < 7 ? header[16 + i] : 0u;
}

// Hash word 0 only: the last round's diagonal step for state words 0 and 8.
VL_HD uint32_t hash_word0(const uint32_t* header, const uint32_t* cv1) {
    uint32_t m[16];
    block1_words(header, m);
    uint32_t s[16];
    start_state(s, cv1, BLOCK1_LEN, CHUNK_END | ROOT);
#ifdef __CUDACC__
#pragma unroll
#endif
    for (int r = 0; r < 6; ++r) {
        column_step(s, m, r);
        diagonal_step(s, m, r);
    }
    column_step(s, m, 6);
    g(s, 0, 5, 10, 15, m[schedule(6, 8)], m[schedule(6, 9)]);
    g(s, 2, 7, 8, 13, m[schedule(6, 12)], m[schedule(6, 13)]);
    return s[0] ^ s[8];
}

// The whole 8-word hash.
VL_HD void hash(const uint32_t* header, const uint32_t* cv1, uint32_t* out) {
    uint32_t m[16];
    block1_words(header, m);
    uint32_t s[16];
    start_state(s, cv1, BLOCK1_LEN, CHUNK_END | ROOT);
#ifdef __CUDACC__
#pragma unroll
#endif
    for (int r = 0; r < 7; ++r) {
        column_step(s, m, r);
        diagonal_step(s, m, r);
    }
    for (int i = 0; i < 8; ++i) out[i] = s[i] ^ s[i + 8];
}

}  // namespace vl_cuda
