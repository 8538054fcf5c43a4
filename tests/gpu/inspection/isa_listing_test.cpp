// Reading AMD disassembly as Mesa's compiler prints it: hand-written excerpts in its layout.
#include "gpu/inspection/isa_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vl::gpu {
namespace {

std::vector<std::string> mnemonics(const IsaListing& listing) {
    std::vector<std::string> out;
    for (const auto& instruction : listing.instructions) out.push_back(instruction.mnemonic);
    return out;
}

TEST(IsaListing, ParsesLabelsInstructionsAndOperandsWithoutTheEncoding) {
    const IsaListing listing = parse_isa_listing(
        "BB0:\n"
        "\ts_mov_b32 s0, s3                                            ; be800303\n"
        "\tv_or_b32_sdwa v8, v8, v9 dst_sel:DWORD src0_sel:WORD_1 ; 381012f9 06050608\n"
        "\n"
        "; a comment line\n"
        "BB1:\n"
        "BB2:\n"
        "\ts_endpgm                                                    ; bf810000\n"
        "BB3:\n");
    EXPECT_EQ(mnemonics(listing),
              (std::vector<std::string>{"s_mov_b32", "v_or_b32_sdwa", "s_endpgm"}));
    EXPECT_EQ(listing.instructions[0].operands, "s0, s3");
    EXPECT_EQ(listing.instructions[1].operands, "v8, v8, v9 dst_sel:DWORD src0_sel:WORD_1");
    EXPECT_EQ(listing.instructions[2].operands, "");
    // Labels name the instruction they precede; consecutive labels the same one.
    EXPECT_EQ(listing.labels.at("BB0"), 0u);
    EXPECT_EQ(listing.labels.at("BB1"), 2u);
    EXPECT_EQ(listing.labels.at("BB2"), 2u);
    EXPECT_EQ(listing.labels.at("BB3"), 3u);
}

TEST(IsaListing, EveryVectorInstructionIsValuAndNothingElse) {
    for (const char* valu :
         {"v_add3_u32", "v_lshl_or_b32", "v_readfirstlane_b32", "v_cmpx_eq_i32_e32",
          "v_cndmask_b32_e32", "v_mov_b32_e32", "v_pack_b32_f16"}) {
        EXPECT_TRUE(is_valu(valu)) << valu;
    }
    for (const char* other : {"s_add_u32", "s_cbranch_execz", "buffer_load_dword",
                              "s_buffer_load_dwordx4", "global_atomic_swap", "s_waitcnt"}) {
        EXPECT_FALSE(is_valu(other)) << other;
    }
}

// A loop like the kernel's: a found test on every 64th iteration that the loop skips, a rare
// block skipped unless some lane needs it, an exit on a find, the counter and the back edge.
constexpr const char* NONCE_LOOP =
    "BB0:\n"
    "\tv_mul_lo_u32 v0, v0, s39\n"
    "BB3:\n"
    "\ts_cmp_eq_i32 s7, 0\n"  // 1
    "\ts_cbranch_scc0 BB5\n"  // 2: skip the found test
    "BB4:\n"
    "\tbuffer_load_dword v1, off, s[56:59], 0\n"
    "\tv_readfirstlane_b32 s7, v1\n"  // 4: VALU, off the straight path
    "\ts_cbranch_scc1 BB63\n"         // 5: leaves the loop
    "BB5:\n"
    "\tv_add3_u32 v1, s8, s35, v0\n"  // 6
    "\tv_xor_b32_e32 v4, s40, v3\n"   // 7
    "\tv_cmpx_eq_i32_e32 0, v9\n"     // 8
    "\ts_cbranch_execz BB55\n"        // 9: skip the rare block
    "BB52:\n"
    "\tv_ffbh_u32_e32 v11, v11\n"        // 10
    "\tv_sub_nc_u32_e32 v11, 31, v11\n"  // 11
    "\ts_cbranch_scc0 BB63\n"            // 12: leaves the loop on a find
    "BB55:\n"
    "\tv_lshrrev_b32_e32 v5, 8, v4\n"  // 13
    "\ts_add_u32 s35, s35, 1\n"        // 14
    "\ts_cmp_ge_u32 s35, s39\n"        // 15
    "\ts_cbranch_scc1 BB63\n"          // 16: leaves the loop when done
    "\ts_branch BB3\n"                 // 17: back edge
    "BB63:\n"
    "\tv_mov_b32_e32 v0, 1\n"
    "\ts_endpgm\n";

TEST(IsaListing, TheBackwardBranchClosesTheLoopAndItsStraightPathSkipsWhatBranchesSkip) {
    const IsaListing listing = parse_isa_listing(NONCE_LOOP);
    const auto loops = innermost_loops(listing);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].first, 1u);
    EXPECT_EQ(loops[0].last, 17u);
    EXPECT_EQ(branch_target(listing, 17), 1u);
    EXPECT_EQ(branch_target(listing, 6), std::nullopt);  // not a branch

    const IsaLoopCounts counts = count_loop(listing, loops[0]);
    EXPECT_EQ(counts.instructions, 17u);
    EXPECT_EQ(counts.valu, 7u);  // v_readfirstlane, add3, xor, cmpx, ffbh, sub, lshrrev
    // The found test and the rare block are skipped; the exits are fallen through.
    EXPECT_EQ(counts.path_valu, 4u);  // add3, xor, cmpx, lshrrev
}

TEST(IsaListing, InnermostLoopsComeInProgramOrderAndAContinueDoesNotSplitALoop) {
    const IsaListing listing = parse_isa_listing(
        "BB0:\n"
        "\ts_mov_b32 s0, 0\n"          // 0
        "BB1:\n"                       // outer loop
        "\tv_add_nc_u32 v0, v0, v1\n"  // 1
        "BB2:\n"                       // first inner loop
        "\tv_xor_b32 v1, v1, v2\n"     // 2
        "\ts_cbranch_scc1 BB2\n"       // 3: a continue
        "\tv_xor_b32 v2, v1, v2\n"     // 4
        "\ts_cbranch_scc0 BB2\n"       // 5
        "\ts_cbranch_vccnz BB1\n"      // 6: outer back edge
        "BB7:\n"                       // second inner loop, after the outer one
        "\tv_mov_b32 v3, v4\n"         // 7
        "\ts_branch BB7\n"             // 8
        "\ts_branch BB9\n"             // 9: forward, to a missing label
        "\ts_endpgm\n");
    const auto loops = innermost_loops(listing);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].first, 2u);
    EXPECT_EQ(loops[0].last, 5u);
    EXPECT_EQ(loops[1].first, 7u);
    EXPECT_EQ(loops[1].last, 8u);
    const IsaLoopCounts counts = count_loop(listing, loops[0]);
    EXPECT_EQ(counts.instructions, 4u);
    EXPECT_EQ(counts.valu, 2u);
    EXPECT_EQ(counts.path_valu, 2u);  // a backward branch is fallen through on the way
    EXPECT_EQ(branch_target(listing, 9), std::nullopt);
}

TEST(IsaListing, StraightCodeHasNoLoop) {
    const IsaListing listing = parse_isa_listing(
        "BB0:\n"
        "\tv_mov_b32 v0, 1\n"
        "\ts_cbranch_execz BB1\n"
        "\tv_mov_b32 v0, 2\n"
        "BB1:\n"
        "\ts_endpgm\n");
    EXPECT_TRUE(innermost_loops(listing).empty());
    EXPECT_TRUE(innermost_loops(parse_isa_listing("")).empty());
}

}  // namespace
}  // namespace vl::gpu
