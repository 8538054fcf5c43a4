#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reading the machine code of a kernel as Mesa's AMD compiler (ACO) prints it through
// VK_KHR_pipeline_executable_properties ("Assembly"): where its loops are and how many vector
// (VALU) instructions they hold. Pure functions of the text.
namespace vl::gpu {

struct IsaInstruction {
    std::string mnemonic;  // "v_add3_u32"
    std::string operands;  // "v1, s8, s35, v0": the rest of the line before its encoding comment
};

// Labels ("BB12:") stand on lines of their own; every other non-blank line that does not start
// with ';' is one instruction, its encoding in a trailing "; ..." comment.
struct IsaListing {
    std::vector<IsaInstruction> instructions;
    // Label name -> index of the instruction it precedes (instructions.size() at the end).
    std::unordered_map<std::string, std::size_t> labels;
};

IsaListing parse_isa_listing(std::string_view text);

// A VALU instruction: its mnemonic starts with "v_". That includes the compares, v_cndmask,
// v_mov and the lane moves v_readfirstlane_b32, v_readlane_b32 and v_writelane_b32, which all
// take an issue slot of the vector ALU.
bool is_valu(std::string_view mnemonic);

// The target of a branch instruction (s_branch, s_cbranch_*), if it is one and its label
// exists.
std::optional<std::size_t> branch_target(const IsaListing& listing, std::size_t index);

// A loop: the instructions from the target of a backward branch up to that branch, inclusive.
struct IsaLoop {
    std::size_t first = 0;
    std::size_t last = 0;  // the backward branch
};

// The loops that contain no other loop, in program order.
std::vector<IsaLoop> innermost_loops(const IsaListing& listing);

struct IsaLoopCounts {
    std::size_t instructions = 0;  // the whole body
    std::size_t valu = 0;          // VALU instructions of the whole body
    // VALU instructions on the body's straight path: from its first instruction to the
    // backward branch, following every forward branch whose target lies inside the loop
    // (conditional or not) and falling through every other branch. A kernel whose branches
    // inside the loop only skip rarely needed work makes this the cost of one iteration.
    std::size_t path_valu = 0;
};

IsaLoopCounts count_loop(const IsaListing& listing, IsaLoop loop);

}  // namespace vl::gpu
