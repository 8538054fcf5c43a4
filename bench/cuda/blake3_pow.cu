// The CUDA kernel around blake3_pow_rounds.h: the Vulkan kernel's GPU loop, for counting what
// NVIDIA's compiler makes of it (bench/cuda/sass-count.sh). Never part of the miner.
#include "blake3_pow_rounds.h"

struct Params {
    uint32_t header[23];
    uint32_t nonce_lo;
    uint32_t nonce_hi;
    uint32_t word0_mask;
    uint32_t iters;
};

__constant__ Params params;

struct Result {
    uint32_t found;
    uint32_t nonce_lo;
    uint32_t nonce_hi;
    uint32_t hash[8];
};

// Each thread tests `iters` consecutive nonces; a find whose word 0 passes the mask records
// its nonce and full hash (the host counts the leading zero bits).
extern "C" __global__ void mine(Result* result) {
    uint32_t header[23];
    for (int i = 0; i < 23; ++i) header[i] = params.header[i];
    uint32_t start[16];
    vl_cuda::nonce_free_start(header, start);
    const uint32_t first = (blockIdx.x * blockDim.x + threadIdx.x) * params.iters;
    for (uint32_t i = 0; i < params.iters; ++i) {
        const uint32_t lo = params.nonce_lo + first + i;
        const uint32_t hi = params.nonce_hi + (lo < params.nonce_lo ? 1u : 0u);
        uint32_t cv1[8];
        vl_cuda::first_compression(header, start, lo, hi, cv1);
        if ((vl_cuda::hash_word0(header, cv1) & params.word0_mask) == 0u) {
            if (atomicExch(&result->found, 1u) == 0u) {
                result->nonce_lo = lo;
                result->nonce_hi = hi;
                vl_cuda::hash(header, cv1, result->hash);
            }
            return;
        }
    }
}
