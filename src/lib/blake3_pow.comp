#version 450
// The velmora proof-of-work kernel: every invocation hashes the 92-byte header with a run of
// consecutive nonces by BLAKE3 (one chunk, two blocks) and tests the leading zero bits of each
// hash; the first invocation to find a qualifying nonce records it, the others stop soon after.
// With zero_bits 0xFFFFFFFF the kernel instead hashes the base nonce once and returns the raw
// hash, so that the host can compare it with the CPU's BLAKE3.
//
// The build compiles it four times: as it stands; with HALF_WORD_TYPES 1, which rotates by 16
// bits through 16-bit integer types (the device feature shaderInt16); with WIDE_ROTATIONS 1,
// which rotates through 64-bit shifts (shaderInt64); and with WIDE_ROTATIONS and
// MULTIPLY_ADDS 1, which also writes the quarter-round's additions as multiply-adds. The host
// picks one per device (see choose_module).
#extension GL_KHR_memory_scope_semantics : require
#if HALF_WORD_TYPES
#extension GL_EXT_shader_explicit_arithmetic_types_int16 : require
#endif
#if WIDE_ROTATIONS
#extension GL_ARB_gpu_shader_int64 : require
#endif

layout(local_size_x = 256, local_size_y = 1, local_size_z = 1) in;

// One module serves two pipelines. The self-check mode is compiled in only for the pipeline
// that runs the self-check: on software rasterisers even a never-taken branch for it costs the
// mining loop a large share of its rate. The host sends every block whose zero_bits is
// SELF_CHECK_ZERO_BITS to the pipeline built with SELF_CHECK_MODE true.
layout(constant_id = 0) const bool SELF_CHECK_MODE = false;
const uint SELF_CHECK_ZERO_BITS = 0xFFFFFFFFu;

// The form of the nonce loop, chosen by the host for the kind of device. A GPU runs a branch
// only for the waves in which some invocation takes it: its loop tests word 0 of each hash
// first and finishes the hash and the full count only when the hash may qualify, and it leaves
// out the work that depends only on the high half of the nonce. A software rasteriser runs
// every branch of a shader for all invocations, masked: its loop counts the leading zero bits
// of every hash without branches. Both report the same nonce for every input.
layout(constant_id = 1) const bool SKIPS_UNTAKEN_BRANCHES = true;

// 128 bytes as the host writes them: header words w0..w23 (w11, w12 and w23 unused), then the
// base nonce halves and the batch geometry.
layout(std140, set = 0, binding = 0) uniform Params {
    uvec4 header[6];
    uint nonce_lo;
    uint nonce_hi;
    uint zero_bits;
    uint threads;
    uint iters;
    uint _pad;
} params;

// 48 bytes, zero-filled by the host before every dispatch; never cleared here.
layout(std430, set = 0, binding = 1) buffer Result {
    uint found;
    uint nonce_lo;
    uint nonce_hi;
    uint _pad;
    uint hash[8];
} result;

const uint IV0 = 0x6A09E667u;
const uint IV1 = 0xBB67AE85u;
const uint IV2 = 0x3C6EF372u;
const uint IV3 = 0xA54FF53Au;
const uint IV4 = 0x510E527Fu;
const uint IV5 = 0x9B05688Cu;
const uint IV6 = 0x1F83D9ABu;
const uint IV7 = 0x5BE0CD19u;

const uint CHUNK_START = 1u;
const uint CHUNK_END = 2u;
const uint ROOT = 8u;

// Block 1 holds header bytes 64..91: 28 bytes.
const uint BLOCK1_LEN = 28u;
const uint BLOCK_LEN = 64u;

// Added to every rotation amount of the GPU form; main sets it to a multiple of 32 read from
// Params, so the rotations it makes are the same whatever the word holds (the amounts are
// taken modulo 32). AMD's compiler in Mesa 25 turns a rotation by an amount it does not
// know at compile time into one funnel shift (v_alignbit_b32), but a rotation by a constant
// other than a multiple of 8 into two instructions; Mesa 22's makes two of either.
uint rotation_offset = 0u;

// NVIDIA's compiler in Mesa 25 (NAK) has no rotation of its own: it writes one of 32 bits as
// two shifts and an OR, but the low word of a 64-bit shift as one funnel shift (SHF) of the
// word's two halves, so WIDE_ROTATIONS shifts a word that holds x twice. CUDA's compiler does
// the same with it, and makes three instructions of the rotation by an offset amount below.
uint rotr(uint x, uint n) {
#if WIDE_ROTATIONS
    if (SKIPS_UNTAKEN_BRANCHES) return unpackUint2x32(packUint2x32(uvec2(x, x)) >> n).x;
#endif
    if (SKIPS_UNTAKEN_BRANCHES) {
        uint m = n + rotation_offset;
        return (x >> (m & 31u)) | (x << ((32u - m) & 31u));
    }
    // Software rasterisers make one rotate instruction of this.
    return (x >> n) | (x << (32u - n));
}

// A one that the compiler cannot see through: main sets it to min(threads, 1), which is 1 in
// every invocation that goes on past its first test.
uint multiply_add_one = 1u;

// The quarter-round's additions. NVIDIA's Turing, Ampere and Ada run integer additions, logic
// and shifts on one pipe of half the lanes and multiply-adds (IMAD) on another, which plain
// additions leave idle. With MULTIPLY_ADDS a two-input addition is written as one multiply-add
// by multiply_add_one and a three-input one as two: NVIDIA's compilers (NAK, and CUDA's for
// the proprietary driver) make an IMAD of each, and the additions leave the busy pipe.
uint add(uint x, uint y) {
#if MULTIPLY_ADDS
    if (SKIPS_UNTAKEN_BRANCHES) return x * multiply_add_one + y;
#endif
    return x + y;
}

uint add(uint x, uint y, uint z) {
#if MULTIPLY_ADDS
    if (SKIPS_UNTAKEN_BRANCHES) return (x * multiply_add_one + y) * multiply_add_one + z;
#endif
    return x + y + z;
}

// The rotation by 16 bits: a swap of the halves. AMD's compiler makes one instruction of the
// swap of two 16-bit values in every release, where Mesa 22's makes two of the shifts.
uint rotr16(uint x) {
#if HALF_WORD_TYPES
    if (SKIPS_UNTAKEN_BRANCHES) return pack32(unpack16(x).yx);
#endif
    return rotr(x, 16u);
}

// The BLAKE3 quarter-round, by value.
uvec4 g(uint a, uint b, uint c, uint d, uint mx, uint my) {
    a = add(a, b, mx);
    d = rotr16(d ^ a);
    c = add(c, d);
    b = rotr(b ^ c, 12u);
    a = add(a, b, my);
    d = rotr(d ^ a, 8u);
    c = add(c, d);
    b = rotr(b ^ c, 7u);
    return uvec4(a, b, c, d);
}

// The rounds work on sixteen scalar state words s0..s15 and sixteen scalar message words
// m0..m15 that are in scope where the macros are used; every index is fixed at compile time.
#define G(a, b, c, d, mx, my)                  \
    {                                          \
        uvec4 q_ = g(a, b, c, d, mx, my);      \
        a = q_.x;                              \
        b = q_.y;                              \
        c = q_.z;                              \
        d = q_.w;                              \
    }

#define COLUMN_STEP                            \
    G(s0, s4, s8, s12, m0, m1)                 \
    G(s1, s5, s9, s13, m2, m3)                 \
    G(s2, s6, s10, s14, m4, m5)                \
    G(s3, s7, s11, s15, m6, m7)

// The diagonal step split in two for the first round of block 0: the two quarter-rounds that
// read neither nonce word (message words 11 and 12) and the two that do. The four touch
// disjoint state words, so running them in this order gives the same state as the full step.
#define DIAGONAL_STEP_NONCE_FREE               \
    G(s0, s5, s10, s15, m8, m9)                \
    G(s3, s4, s9, s14, m14, m15)
#define DIAGONAL_STEP_NONCE_WORDS              \
    G(s1, s6, s11, s12, m10, m11)              \
    G(s2, s7, s8, s13, m12, m13)

#define DIAGONAL_STEP                          \
    G(s0, s5, s10, s15, m8, m9)                \
    G(s1, s6, s11, s12, m10, m11)              \
    G(s2, s7, s8, s13, m12, m13)               \
    G(s3, s4, s9, s14, m14, m15)

#define ROUND                                  \
    COLUMN_STEP                                \
    DIAGONAL_STEP

// new m[i] = old m[SIGMA[i]], SIGMA = 2, 6, 3, 10, 7, 0, 4, 13, 1, 11, 12, 5, 9, 14, 15, 8.
#define PERMUTE                                \
    {                                          \
        uint p0 = m2;                          \
        uint p1 = m6;                          \
        uint p2 = m3;                          \
        uint p3 = m10;                         \
        uint p4 = m7;                          \
        uint p5 = m0;                          \
        uint p6 = m4;                          \
        uint p7 = m13;                         \
        uint p8 = m1;                          \
        uint p9 = m11;                         \
        uint p10 = m12;                        \
        uint p11 = m5;                         \
        uint p12 = m9;                         \
        uint p13 = m14;                        \
        uint p14 = m15;                        \
        uint p15 = m8;                         \
        m0 = p0;                               \
        m1 = p1;                               \
        m2 = p2;                               \
        m3 = p3;                               \
        m4 = p4;                               \
        m5 = p5;                               \
        m6 = p6;                               \
        m7 = p7;                               \
        m8 = p8;                               \
        m9 = p9;                               \
        m10 = p10;                             \
        m11 = p11;                             \
        m12 = p12;                             \
        m13 = p13;                             \
        m14 = p14;                             \
        m15 = p15;                             \
    }

// Rounds 2 to 7, each preceded by the permutation (none follows the seventh round).
#define ROUNDS_2_TO_7                          \
    PERMUTE ROUND                              \
    PERMUTE ROUND                              \
    PERMUTE ROUND                              \
    PERMUTE ROUND                              \
    PERMUTE ROUND                              \
    PERMUTE ROUND

#define DECLARE_MESSAGE(b)                     \
    uint m0 = b[0];                            \
    uint m1 = b[1];                            \
    uint m2 = b[2];                            \
    uint m3 = b[3];                            \
    uint m4 = b[4];                            \
    uint m5 = b[5];                            \
    uint m6 = b[6];                            \
    uint m7 = b[7];                            \
    uint m8 = b[8];                            \
    uint m9 = b[9];                            \
    uint m10 = b[10];                          \
    uint m11 = b[11];                          \
    uint m12 = b[12];                          \
    uint m13 = b[13];                          \
    uint m14 = b[14];                          \
    uint m15 = b[15];

#define OUTPUT_CV(out_cv)                      \
    out_cv[0] = s0 ^ s8;                       \
    out_cv[1] = s1 ^ s9;                       \
    out_cv[2] = s2 ^ s10;                      \
    out_cv[3] = s3 ^ s11;                      \
    out_cv[4] = s4 ^ s12;                      \
    out_cv[5] = s5 ^ s13;                      \
    out_cv[6] = s6 ^ s14;                      \
    out_cv[7] = s7 ^ s15;

// One BLAKE3 compression with block counter 0, output truncated to the 8-word chaining value.
void compress(in uint cv[8], in uint block[16], uint block_len, uint flags, out uint out_cv[8]) {
    uint s0 = cv[0];
    uint s1 = cv[1];
    uint s2 = cv[2];
    uint s3 = cv[3];
    uint s4 = cv[4];
    uint s5 = cv[5];
    uint s6 = cv[6];
    uint s7 = cv[7];
    uint s8 = IV0;
    uint s9 = IV1;
    uint s10 = IV2;
    uint s11 = IV3;
    uint s12 = 0u;
    uint s13 = 0u;
    uint s14 = block_len;
    uint s15 = flags;
    DECLARE_MESSAGE(block)
    ROUND
    ROUNDS_2_TO_7
    OUTPUT_CV(out_cv)
}

// The word with its bytes in reverse order, so that its first byte in memory (the lowest) is
// the most significant.
uint byte_swap(uint x) {
    return (x << 24) | ((x & 0xFF00u) << 8) | ((x >> 8) & 0xFF00u) | (x >> 24);
}

// Leading zero bits of one hash word in byte order (lowest byte first, each byte from its top
// bit): x = count, y = 1 when a non-zero byte ended the scan. Written without branches: on a
// software rasteriser every branch of a shader runs for all invocations, masked.
uvec2 word_leading_zeros(uint x) {
    // findMSB(0) is -1, so a zero word counts 32.
    return uvec2(uint(31 - findMSB(byte_swap(x))), x != 0u ? 1u : 0u);
}

// Leading zero bits of the 32-byte hash held as eight little-endian words, 0..256: the counts
// of the words up to and including the first that is not zero.
uint leading_zero_bits(in uint h[8]) {
    uint count = word_leading_zeros(h[0]).x;
    bool zero_so_far = h[0] == 0u;
    count += zero_so_far ? word_leading_zeros(h[1]).x : 0u;
    zero_so_far = zero_so_far && h[1] == 0u;
    count += zero_so_far ? word_leading_zeros(h[2]).x : 0u;
    zero_so_far = zero_so_far && h[2] == 0u;
    count += zero_so_far ? word_leading_zeros(h[3]).x : 0u;
    zero_so_far = zero_so_far && h[3] == 0u;
    count += zero_so_far ? word_leading_zeros(h[4]).x : 0u;
    zero_so_far = zero_so_far && h[4] == 0u;
    count += zero_so_far ? word_leading_zeros(h[5]).x : 0u;
    zero_so_far = zero_so_far && h[5] == 0u;
    count += zero_so_far ? word_leading_zeros(h[6]).x : 0u;
    zero_so_far = zero_so_far && h[6] == 0u;
    count += zero_so_far ? word_leading_zeros(h[7]).x : 0u;
    return count;
}

// The bits of hash word 0 that are all zero exactly when the hash has at least
// min(zero_bits, 32) leading zero bits: its lowest bytes (the first of the hash) whole, then
// the top bits of the next byte.
uint word0_zero_mask(uint zero_bits) {
    if (zero_bits >= 32u) return 0xFFFFFFFFu;
    uint whole = zero_bits & ~7u;
    uint top_bits = (0xFF00u >> (zero_bits & 7u)) & 0xFFu;
    return ((1u << whole) - 1u) | (top_bits << whole);
}

void main() {
    // Every parameter is read before the first return: software rasterisers load a uniform
    // once for all invocations while none has left, but lane by lane after that.
    uint t = gl_GlobalInvocationID.x;
    uvec4 h0 = params.header[0];
    uvec4 h1 = params.header[1];
    uvec4 h2 = params.header[2];
    uvec4 h3 = params.header[3];
    uvec4 h4 = params.header[4];
    uvec4 h5 = params.header[5];
    uint zero_bits = params.zero_bits;
    uint iters = params.iters;
    uint base_lo = params.nonce_lo;
    uint base_hi = params.nonce_hi;
    uint threads = params.threads;
    rotation_offset = threads << 5;
    multiply_add_one = min(threads, 1u);
    if (t >= threads) return;
    uint iv[8] = uint[8](IV0, IV1, IV2, IV3, IV4, IV5, IV6, IV7);

    // Header words w16..w22 and zero padding; position 7 is 0 whatever w23 holds.
    uint block1[16] = uint[16](h4.x, h4.y, h4.z, h4.w, h5.x, h5.y, h5.z, 0u,
                               0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u);

    if (SELF_CHECK_MODE && params.zero_bits == SELF_CHECK_ZERO_BITS) {
        if (t == 0u) {
            uint block0[16] = uint[16](h0.x, h0.y, h0.z, h0.w, h1.x, h1.y, h1.z, h1.w,
                                       h2.x, h2.y, h2.z, params.nonce_lo, params.nonce_hi,
                                       h3.y, h3.z, h3.w);
            uint cv1[8];
            compress(iv, block0, BLOCK_LEN, CHUNK_START, cv1);
            uint root[8];
            compress(cv1, block1, BLOCK1_LEN, CHUNK_END | ROOT, root);
            result.hash[0] = root[0];
            result.hash[1] = root[1];
            result.hash[2] = root[2];
            result.hash[3] = root[3];
            result.hash[4] = root[4];
            result.hash[5] = root[5];
            result.hash[6] = root[6];
            result.hash[7] = root[7];
        }
        return;
    }

    // Block 0 is header words w0..w10, the nonce (lo, hi), w13..w15. Six of the eight
    // quarter-rounds of its first round read neither nonce word; their result is the same for
    // every nonce and is computed once here.
    uint c0 = IV0;
    uint c1 = IV1;
    uint c2 = IV2;
    uint c3 = IV3;
    uint c4 = IV4;
    uint c5 = IV5;
    uint c6 = IV6;
    uint c7 = IV7;
    uint c8 = IV0;
    uint c9 = IV1;
    uint c10 = IV2;
    uint c11 = IV3;
    uint c12 = 0u;
    uint c13 = 0u;
    uint c14 = BLOCK_LEN;
    uint c15 = CHUNK_START;
    {
        uint s0 = c0, s1 = c1, s2 = c2, s3 = c3, s4 = c4, s5 = c5, s6 = c6, s7 = c7;
        uint s8 = c8, s9 = c9, s10 = c10, s11 = c11, s12 = c12, s13 = c13, s14 = c14, s15 = c15;
        uint m0 = h0.x, m1 = h0.y, m2 = h0.z, m3 = h0.w, m4 = h1.x, m5 = h1.y, m6 = h1.z;
        uint m7 = h1.w, m8 = h2.x, m9 = h2.y, m10 = h2.z, m11 = 0u, m12 = 0u, m13 = h3.y;
        uint m14 = h3.z, m15 = h3.w;
        COLUMN_STEP
        DIAGONAL_STEP_NONCE_FREE
        c0 = s0; c1 = s1; c2 = s2; c3 = s3; c4 = s4; c5 = s5; c6 = s6; c7 = s7;
        c8 = s8; c9 = s9; c10 = s10; c11 = s11; c12 = s12; c13 = s13; c14 = s14; c15 = s15;
    }

    // The loops test their condition at the end: a software rasteriser runs the body once more,
    // fully masked, when the test comes first, which doubled the cost of iters = 1.
    if (iters == 0u) return;
    uint thread_base = t * iters;
    bool hit = false;
    uint hit_lo = 0u;
    uint hit_hi = 0u;

    // The GPU loop takes the high half of the nonce as the same for all nonces of the
    // workgroup. That holds unless the workgroup's range reaches the point where the low half
    // wraps to 0, which at most one workgroup of a dispatch does, or the geometry is one the
    // host never sends (threads * iters above 2^32 - 1, so that offsets wrap); such
    // workgroups take the other loop, which works out the high half of every nonce.
    uint group_first = gl_WorkGroupID.x * gl_WorkGroupSize.x;
    uint first_offset = group_first * iters;
    uint last_offset = min(group_first + gl_WorkGroupSize.x, threads) * iters - 1u;
    bool wrapped = base_lo + first_offset < base_lo;
    bool one_high_half = iters <= 0xFFFFFFFFu / threads &&
                         (base_lo + last_offset < base_lo) == wrapped;
    if (SKIPS_UNTAKEN_BRANCHES && one_high_half) {
        uint zero_mask = word0_zero_mask(zero_bits);
        uint hi = base_hi + (wrapped ? 1u : 0u);

        // Of the first-round quarter-round that reads the low half of the nonce (message word
        // 11), only the second half depends on it.
        uint la = c1 + c6 + h2.z;
        uint ld = rotr16(c12 ^ la);
        uint lc = c11 + ld;
        uint lb = rotr(c6 ^ lc, 12u);
        la += lb;

        // The first-round quarter-round that reads the high half (message word 12).
        uvec4 hq = g(c2, c7, c8, c13, hi, h3.y);
        uint i = 0u;
        do {
            if ((i & 63u) == 0u &&
                atomicLoad(result.found, gl_ScopeDevice, gl_StorageSemanticsNone,
                           gl_SemanticsRelaxed) != 0u) {
                return;
            }
            uint lo = base_lo + thread_base + i;
            // First compression: round 1 ends with the rest of the low half's quarter-round.
            uint s0 = c0, s1 = la + lo, s2 = hq.x, s3 = c3, s4 = c4, s5 = c5, s6 = lb;
            uint s7 = hq.y, s8 = hq.z, s9 = c9, s10 = c10, s11 = lc, s12 = ld;
            uint s13 = hq.w, s14 = c14, s15 = c15;
            s12 = rotr(s12 ^ s1, 8u);
            s11 = s11 + s12;
            s6 = rotr(s6 ^ s11, 7u);
            uint m0 = h0.x, m1 = h0.y, m2 = h0.z, m3 = h0.w, m4 = h1.x, m5 = h1.y;
            uint m6 = h1.z, m7 = h1.w, m8 = h2.x, m9 = h2.y, m10 = h2.z, m11 = lo;
            uint m12 = hi, m13 = h3.y, m14 = h3.z, m15 = h3.w;
            ROUNDS_2_TO_7
            uint cv1[8];
            OUTPUT_CV(cv1)

            // Second compression as far as word 0 of the hash needs it: the last round's
            // diagonal step only for state words 0 and 8.
            uint word0;
            {
                uint s0 = cv1[0], s1 = cv1[1], s2 = cv1[2], s3 = cv1[3];
                uint s4 = cv1[4], s5 = cv1[5], s6 = cv1[6], s7 = cv1[7];
                uint s8 = IV0, s9 = IV1, s10 = IV2, s11 = IV3;
                uint s12 = 0u, s13 = 0u, s14 = BLOCK1_LEN, s15 = CHUNK_END | ROOT;
                DECLARE_MESSAGE(block1)
                ROUND
                PERMUTE ROUND
                PERMUTE ROUND
                PERMUTE ROUND
                PERMUTE ROUND
                PERMUTE ROUND
                PERMUTE
                COLUMN_STEP
                G(s0, s5, s10, s15, m8, m9)
                G(s2, s7, s8, s13, m12, m13)
                word0 = s0 ^ s8;
            }
            // Rarely taken: the whole hash and its count. The compiler shares the rounds
            // already done above.
            if ((word0 & zero_mask) == 0u) {
                uint root[8];
                compress(cv1, block1, BLOCK1_LEN, CHUNK_END | ROOT, root);
                if (leading_zero_bits(root) >= zero_bits) {
                    hit = true;
                    hit_lo = lo;
                    hit_hi = hi;
                    break;
                }
            }
            ++i;
        } while (i < iters);
    } else {
        // The software rasteriser's loop, and the GPU's for the workgroups above.
        uint i = 0u;
        do {
            if ((i & 63u) == 0u &&
                atomicLoad(result.found, gl_ScopeDevice, gl_StorageSemanticsNone,
                           gl_SemanticsRelaxed) != 0u) {
                return;
            }
            uint offset = thread_base + i;
            uint lo = base_lo + offset;
            uint hi = base_hi + (lo < base_lo ? 1u : 0u);

            // First compression: finish round 1 with the two quarter-rounds that read the nonce.
            uint s0 = c0, s1 = c1, s2 = c2, s3 = c3, s4 = c4, s5 = c5, s6 = c6, s7 = c7;
            uint s8 = c8, s9 = c9, s10 = c10, s11 = c11, s12 = c12, s13 = c13, s14 = c14, s15 = c15;
            uint m0 = h0.x, m1 = h0.y, m2 = h0.z, m3 = h0.w, m4 = h1.x, m5 = h1.y, m6 = h1.z;
            uint m7 = h1.w, m8 = h2.x, m9 = h2.y, m10 = h2.z, m11 = lo, m12 = hi, m13 = h3.y;
            uint m14 = h3.z, m15 = h3.w;
            DIAGONAL_STEP_NONCE_WORDS
            ROUNDS_2_TO_7
            uint cv1[8];
            OUTPUT_CV(cv1)

            uint root[8];
            compress(cv1, block1, BLOCK1_LEN, CHUNK_END | ROOT, root);

            if (leading_zero_bits(root) >= zero_bits) {
                hit = true;
                hit_lo = lo;
                hit_hi = hi;
                break;
            }
            ++i;
        } while (i < iters);
    }

    // Recording a find leaves the loop first: the atomic and the stores, executed lane by lane
    // and masked on a software rasteriser, then cost once per invocation, not once per nonce.
    if (hit && atomicExchange(result.found, 1u) == 0u) {
        result.nonce_lo = hit_lo;
        result.nonce_hi = hit_hi;
    }
}
