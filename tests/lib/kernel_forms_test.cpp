// The builds of the kernel that GPUs run, checked against the CPU on the software rasteriser:
// it is the only device that runs kernels on a machine without a GPU, and by default it runs
// the software form. Every build must report exactly what the kernel's algorithm gives.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "lib/gpu_miner.h"
#include "lib/kernel_params.h"
#include "lib/self_check.h"
#include "model/mining_header.h"
#include "support/driver_pin.h"
#include "support/junk_params.h"
#include "support/kernel_headers.h"
#include "support/test_card.h"

namespace vl {
namespace {

using test::cpu_first;
using test::cpu_zero_bits;
using test::junk_params;
using test::seeded_header;
using test::with_nonce;

struct Build {
    const char* name;
    KernelChoice choice;
};

using gpu::KernelModule;

// The software rasteriser offers shaderInt16 and shaderInt64, so every module runs on it.
const std::array<Build, 5> BUILDS = {{
    {"GPU form, 16-bit types", {KernelChoice::Form::gpu, KernelModule::int16}},
    {"GPU form, 64-bit rotations", {KernelChoice::Form::gpu, KernelModule::wide_rotations}},
    {"GPU form, 64-bit rotations and multiply-adds",
     {KernelChoice::Form::gpu, KernelModule::multiply_adds}},
    {"GPU form, plain module", {KernelChoice::Form::gpu, KernelModule::plain}},
    {"software form, plain module", {KernelChoice::Form::software, KernelModule::plain}},
}};

class KernelFormsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Lavapipe's compiler leaks a little for each pipeline of the GPU form: the leak
        // checker must see that it is the driver's.
        test::keep_software_driver_loaded();
        for (std::size_t b = 0; b < BUILDS.size(); ++b) {
            auto opened = test::open_test_card(BUILDS[b].choice);
            if (!opened) {
                open_error_ = opened.error().message;
                return;
            }
            cards_[b].emplace(std::move(opened).value());
        }
    }
    static void TearDownTestSuite() {
        for (auto& card : cards_) card.reset();
    }

    void SetUp() override {
        for (const auto& card : cards_) ASSERT_TRUE(card.has_value()) << open_error_;
    }

    static GpuMiner& card(std::size_t build) { return *cards_[build]; }

    // One dispatch of `threads` invocations; the outcome, or a failed expectation.
    static BatchOutcome run(std::size_t build, const MiningHeader& header, std::uint32_t zero_bits,
                            std::uint64_t base, std::uint32_t threads, std::uint32_t iters) {
        auto result = card(build).run_kernel(junk_params(header, zero_bits, base, threads, iters),
                                             workgroup_count(threads));
        EXPECT_TRUE(result.ok()) << result.error().message;
        return result.ok() ? read_outcome(result.value()) : BatchOutcome{};
    }

  private:
    static inline std::array<std::optional<GpuMiner>, BUILDS.size()> cards_;
    static inline std::string open_error_;
};

TEST_F(KernelFormsTest, EachBuildRunsItsModuleAndPassesTheSelfCheck) {
    for (std::size_t b = 0; b < BUILDS.size(); ++b) {
        SCOPED_TRACE(BUILDS[b].name);
        EXPECT_EQ(card(b).module(), BUILDS[b].choice.module);
        EXPECT_EQ(card(b).uses_int16_module(), BUILDS[b].choice.module == KernelModule::int16);
        const auto checked = self_check(card(b));
        EXPECT_TRUE(checked.ok()) << checked.error().message;
        for (const std::uint64_t base : {0x0123'4567'89AB'CDEFull, 0xFFFF'FFFF'FFFF'FFFFull}) {
            const MiningHeader header = seeded_header(base);
            const auto result = card(b).run_kernel(
                make_params(header, SELF_CHECK_ZERO_BITS, base, 300, 7), workgroup_count(300));
            ASSERT_TRUE(result.ok()) << result.error().message;
            EXPECT_EQ(read_hash(result.value()), pow_hash(with_nonce(header, base)));
        }
    }
}

TEST_F(KernelFormsTest, OneInvocationReportsItsFirstQualifyingNonce) {
    // A single invocation tests its nonces in order, so the report is exactly the first
    // qualifying nonce of the range, or nothing.
    struct Case {
        std::uint64_t seed;
        std::uint64_t base;
        std::uint32_t zero_bits;
        std::uint32_t iters;
    };
    const Case cases[] = {
        {1, 1000, 6, 300},
        {2, 0x0000'0007'FFFF'FF00ull, 8, 700},  // the high half changes on the way
        {3, 0xFFFF'FFFF'FFFF'FF80ull, 7, 400},  // wraps to 0 on the way
        {4, 0xFFFF'FFFF'FFFF'FFFFull, 0, 3},    // zero_bits 0: the first nonce
        {5, 42, 1, 10},
        {8, 0, 4, 64},
        {6, 0x0000'0003'0000'0000ull, 9, 2000},
        {7, 77, 14, 150},  // most likely nothing at all
    };
    for (std::size_t b = 0; b < BUILDS.size(); ++b) {
        SCOPED_TRACE(BUILDS[b].name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.seed);
            const MiningHeader header = seeded_header(c.seed);
            const auto expected = cpu_first(header, c.base, c.iters, c.zero_bits);
            const BatchOutcome outcome = run(b, header, c.zero_bits, c.base, 1, c.iters);
            EXPECT_EQ(outcome.found, expected.has_value());
            EXPECT_EQ(outcome.nonce, expected.value_or(0));
        }
    }
}

// Workgroups whose nonces all share the high half, before and after the point where the low
// half wraps to 0, and the one workgroup whose range reaches that point. Each case takes a
// header for which exactly one nonce of the dispatch qualifies, in the chosen workgroup.
TEST_F(KernelFormsTest, WorkgroupsOnBothSidesOfTheLowHalfsWrapAndTheOneAcrossIt) {
    constexpr std::uint32_t THREADS = 768;  // three workgroups of one nonce per invocation
    constexpr std::uint32_t ZERO_BITS = 10;
    struct Case {
        const char* what;
        std::uint64_t base;
        std::uint32_t workgroup;  // where the qualifying nonce lies
    };
    const Case cases[] = {
        {"before the wrap", 0x0000'0005'FFFF'FE00ull, 0},
        {"before the wrap, last one", 0x0000'0005'FFFF'FE00ull, 1},
        {"after the wrap", 0x0000'0005'FFFF'FE00ull, 2},
        {"across the wrap", 0x0000'0005'FFFF'FF80ull, 0},
        {"after a workgroup across the wrap", 0x0000'0005'FFFF'FF80ull, 1},
        {"after the wrap of 2^64", 0xFFFF'FFFF'FFFF'FF80ull, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint64_t seed = 100;
        std::uint64_t only = 0;
        for (;; ++seed) {
            const MiningHeader header = seeded_header(seed);
            int count = 0;
            for (std::uint64_t i = 0; i < THREADS && count < 2; ++i) {
                if (cpu_zero_bits(header, c.base + i) >= ZERO_BITS) {
                    ++count;
                    only = c.base + i;
                }
            }
            if (count == 1 && (only - c.base) / WORKGROUP_SIZE == c.workgroup) break;
        }
        for (std::size_t b = 0; b < BUILDS.size(); ++b) {
            SCOPED_TRACE(BUILDS[b].name);
            const BatchOutcome outcome = run(b, seeded_header(seed), ZERO_BITS, c.base, THREADS, 1);
            EXPECT_TRUE(outcome.found);
            EXPECT_EQ(outcome.nonce, only);
        }
    }
}

// A header and a nonce whose hash begins with four zero bytes, found once by a search: with
// it, zero_bits above 32 meet a hash that passes the test of word 0 and must be decided by the
// words after it.
constexpr std::uint64_t DEEP_NONCE = 9'757'914'623;

MiningHeader deep_header() {
    MiningHeader header;
    for (std::size_t i = 0; i < header.bytes.size(); ++i) {
        header.bytes[i] = static_cast<std::uint8_t>(i * 29 + 3);
    }
    return header;
}

TEST_F(KernelFormsTest, ZeroBitsBeyondTheFirstHashWordAgreeWithTheCpu) {
    const MiningHeader header = deep_header();
    const std::uint32_t deep = cpu_zero_bits(header, DEEP_NONCE);
    ASSERT_GE(deep, 32u);
    constexpr std::uint64_t BEFORE = 700;  // the nonce lies in the third workgroup below
    const std::uint64_t base = DEEP_NONCE - BEFORE;
    for (const std::uint32_t zero_bits :
         {0u, 1u, 8u, 17u, 31u, 32u, 33u, deep - 1, deep, deep + 1, 64u, 255u, 256u, 257u}) {
        SCOPED_TRACE(zero_bits);
        for (std::size_t b = 0; b < BUILDS.size(); ++b) {
            SCOPED_TRACE(BUILDS[b].name);
            // One invocation: exactly the first qualifying nonce of its range.
            const auto first = cpu_first(header, base, BEFORE + 100, zero_bits);
            const BatchOutcome one = run(b, header, zero_bits, base, 1, BEFORE + 100);
            EXPECT_EQ(one.found, first.has_value());
            EXPECT_EQ(one.nonce, first.value_or(0));
            // Many invocations: a qualifying nonce of the range whenever there is one.
            const BatchOutcome many = run(b, header, zero_bits, base, 1024, 1);
            ASSERT_EQ(many.found, cpu_first(header, base, 1024, zero_bits).has_value());
            if (many.found) {
                EXPECT_LT(many.nonce - base, 1024u);
                EXPECT_GE(cpu_zero_bits(header, many.nonce), zero_bits);
            }
        }
    }
}

}  // namespace
}  // namespace vl
