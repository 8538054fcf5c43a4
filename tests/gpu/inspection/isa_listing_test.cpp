// Reading the disassembly of Mesa's AMD, NVIDIA and Intel compilers: hand-written excerpts in
// each one's layout.
#include "gpu/inspection/isa_listing.h"

#include <gtest/gtest.h>

#include <map>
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

// The same kind of loop as NAK prints it: blocks with their labels, results before "=",
// predicated branches, and comments after "//".
constexpr const char* NAK_NONCE_LOOP =
    "block.u 0 L2 [] -> {\n"
    "      r4      = s2r sr[0x25]                                   // delay=5 wr:0\n"  // 0
    "} -> [1]\n"
    "block 1 L4 [0, 4] -> {\n"
    "      r9      = shf.r.w.u64 r8 r8 0xc                          // delay=6\n"  // 1
    "      r11     = shf.r.w.u32.hi rZ r9 r10                       // delay=1\n"  // 2
    "      r7      = prmt r6 [0x1032] rZ                            // delay=6\n"  // 3
    "      r6      = iadd3 r6 cx[ur2..4][0x4] r9                    // delay=6\n"  // 4
    "      r8      = iadd3 r7 0x6a09e667 rZ                         // delay=6\n"  // 5
    "      r9      = lop3.LUT[0x96] r8 r7 r6                        // delay=1\n"  // 6
    "      r9      = lop3.LUT[0x3c] r8 0x510e527f rZ                // delay=1\n"  // 7
    "      p1      = isetp.ne.u32 r9 rZ                             // delay=1\n"  // 8
    "@p1            bra L6                                         // delay=1\n"   // 9: skip
    "} -> [2, 3]\n"
    "block 2 L5 [1] -> {\n"
    "      r12     = imad r4 0x1 r9                                 // delay=6\n"  // 10
    "@p2            bra L9                                         // delay=1\n"   // 11: leaves
    "} -> [3]\n"
    "block 3 L6 [1, 2] -> {\n"
    "      r4      = imad.u32 r4 0x1 0x1                            // delay=6\n"  // 12
    "@p3            bra L4                                         // delay=1\n"   // 13: back
    "} -> [1, 4]\n"
    "block 4 L9 [2, 3] -> {\n"
    "                exit                                          // delay=1\n"
    "} -> []\n";

TEST(IsaListing, ReadsNaksBlocksBranchesAndTheKindsOfItsInstructions) {
    const IsaListing listing = parse_isa_listing(NAK_NONCE_LOOP, IsaDialect::nak);
    ASSERT_EQ(listing.instructions.size(), 15u);
    EXPECT_EQ(listing.instructions[1].mnemonic, "shf.r.w.u64");
    EXPECT_EQ(listing.instructions[1].operands, "r8 r8 0xc");
    EXPECT_EQ(listing.instructions[9].mnemonic, "bra");
    EXPECT_EQ(listing.labels.at("L4"), 1u);
    EXPECT_EQ(branch_target(listing, 9), 12u);
    const auto loops = innermost_loops(listing);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].first, 1u);
    EXPECT_EQ(loops[0].last, 13u);

    const IsaLoopCounts counts = count_loop(listing, loops[0], IsaDialect::nak);
    EXPECT_EQ(counts.valu, 13u);
    EXPECT_EQ(counts.path_valu, 11u);  // blocks 1 and 3
    const std::map<std::string, std::size_t> kinds = {
        {"rotate", 2}, {"shift", 1}, {"add3", 1}, {"add", 1}, {"logic3", 1},
        {"logic", 1},  {"other", 3}, {"imad", 1}};
    EXPECT_EQ(counts.path_kinds, kinds);
}

// Intel's structured control flow: "if" jumps to its JIP when no lane takes it, "while" back,
// "break" and "endif" are not taken; a send's description continues on indented lines.
constexpr const char* INTEL_NONCE_LOOP =
    "Push constant ranges:\n"
    "    RANGE0 (64B): Vulkan push constants and API params\n"
    "\n"
    "mov(32)         g3<1>D          0D                              { align1 WE_all };\n"  // 0
    "LABEL1:\n"
    "add3(32)        g1<1>D          g64.8<0,1,0>D   g13<8,8,1>D     g7<1,1,1>D { align1 };\n"
    "sync nop(1)                     null<0,1,0>UB                   { align1 WE_all 1N };\n"
    "ror(32)         g45<1>UD        g43<1,1,0>UD    g66<0,1,0>UD    { align1 compacted };\n"
    "xor(32)         g59<1>UD        g17<1,1,0>UD    g39<1,1,0>UD    { align1 compacted };\n"
    "cmp.z.f0.0(32)  null<1>D        g59<8,8,1>D     0D              { align1 };\n"  // 5
    "(+f0.0) if(32)  JIP:  LABEL2          UIP:  LABEL2              { align1 };\n"  // 6
    "send(1)         g2UD            g35UD           nullUD          0x0210d500 0x0\n"
    "                            ugm MsgDesc: ( load, a32, d32 )  { align1 WE_all 1N $0 };\n"
    "break(32)       JIP:  LABEL2          UIP:  LABEL3              { align1 };\n"  // 8
    "LABEL2:\n"
    "endif(32)       JIP:  LABEL4                                    { align1 };\n"  // 9
    "add(32)         g3<1>D          g3<8,8,1>D      1D              { align1 };\n"  // 10
    "LABEL4:\n"
    "while(32)       JIP:  LABEL1                                    { align1 };\n"  // 11
    "LABEL3:\n"
    "send(8)         null<1>UW       g123<0,1,0>UD   0x02000000 { align1 WE_all EOT };\n";

TEST(IsaListing, ReadsIntelsStructuredBranchesAndLeavesOutItsDependencyWaits) {
    const IsaListing listing = parse_isa_listing(INTEL_NONCE_LOOP, IsaDialect::intel);
    EXPECT_EQ(mnemonics(listing),
              (std::vector<std::string>{"mov", "add3", "sync", "ror", "xor", "cmp.z.f0.0", "if",
                                        "send", "break", "endif", "add", "while", "send"}));
    EXPECT_EQ(listing.instructions[3].operands,
              "g45<1>UD        g43<1,1,0>UD    g66<0,1,0>UD    { align1 compacted };");
    EXPECT_EQ(branch_target(listing, 6), 9u);
    EXPECT_EQ(branch_target(listing, 8), std::nullopt);  // its lanes leave the loop
    EXPECT_EQ(branch_target(listing, 9), std::nullopt);
    const auto loops = innermost_loops(listing);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].first, 1u);
    EXPECT_EQ(loops[0].last, 11u);

    const IsaLoopCounts counts = count_loop(listing, loops[0], IsaDialect::intel);
    EXPECT_EQ(counts.valu, 10u);  // all but the sync
    EXPECT_EQ(counts.path_valu, 8u);  // the if's send and break are skipped
    const std::map<std::string, std::size_t> kinds = {
        {"add3", 1}, {"rotate", 1}, {"logic", 1}, {"other", 4}, {"add", 1}};
    EXPECT_EQ(counts.path_kinds, kinds);
}

TEST(IsaListing, NamesAmdsInstructionsByKind) {
    const IsaListing listing = parse_isa_listing(
        "\tv_alignbit_b32 v1, v2, v2, 12\n"
        "\tv_perm_b32 v1, v2, v2, s4\n"
        "\tv_add3_u32 v1, s8, s35, v0\n"
        "\tv_xor3_b32 v1, v2, v3, v4\n"
        "\tv_lshl_or_b32 v1, v2, 20, v3\n"
        "\tv_add_nc_u32_e32 v1, v2, v3\n"
        "\tv_xor_b32_e32 v1, v2, v3\n"
        "\tv_cndmask_b32_e64 v1, 0, 1, vcc\n"
        "\tv_cmp_eq_u32_e32 vcc, 0, v1\n");
    std::vector<std::string> kinds;
    for (const auto& instruction : listing.instructions) {
        kinds.push_back(instruction_kind(IsaDialect::aco, instruction));
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"rotate", "rotate", "add3", "logic3", "shift",
                                               "add", "logic", "move", "other"}));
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
