#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reading the machine code of a kernel as Mesa's compilers print it through
// VK_KHR_pipeline_executable_properties: where its loops are, how many instructions that do
// per-lane work they hold, and of which kinds. Pure functions of the text.
namespace vl::gpu {

// Whose listing: AMD's ACO ("Assembly", RADV), NVIDIA's NAK ("NAK assembly", NVK) or Intel's
// back end ("GEN Assembly", ANV).
enum class IsaDialect { aco, nak, intel };

struct IsaInstruction {
    std::string mnemonic;  // "v_add3_u32", "shf.r.w.u32.hi", "add3"
    std::string operands;  // "v1, s8, s35, v0": the rest of the line before its comment
    // Whether it does work for every lane: AMD's VALU instructions (see is_valu); every
    // instruction of NAK's listing (one issue slot each); every one of Intel's but the "sync"
    // that waits for a dependency.
    bool per_lane = false;
    // Whether the driver's own instruction statistic counts it: every instruction but Intel's
    // "sync" and the s_nop padding that ACO's assembler puts before a loop's head to align it.
    bool counted = true;
    std::string branch_label;  // the label a branch may jump to; empty for the rest
};

// ACO: labels ("BB12:") stand on lines of their own; every other non-blank line that does not
// start with ';' is one instruction, its encoding in a trailing "; ..." comment, but
// "(then repeated N times)", which stands for N more of the instruction before it.
// NAK: "block 3 L8 [2] -> {" opens block 3 with label L8; an instruction is "dst = op srcs"
// or, without a result, "[@p] op srcs", with a trailing "// ..." comment; "bra L5" branches.
// Intel: labels ("LABEL6:") and instructions ("add3(32) g1<1>D ...", "(+f0.0) if(32) JIP:
// LABEL0 ...", "math inv(16) ...", a bare "nop") start their lines; indented lines continue a
// send's description. The branches
// are "if" and "else" to their JIP and "while" back to its JIP; "break" is taken as falling
// through (its lanes leave the loop) and "endif" as the join it is.
struct IsaListing {
    std::vector<IsaInstruction> instructions;
    // Label name -> index of the instruction it precedes (instructions.size() at the end).
    std::unordered_map<std::string, std::size_t> labels;
};

IsaListing parse_isa_listing(std::string_view text, IsaDialect dialect = IsaDialect::aco);

// The instructions the driver's own statistic counts (RADV's "Instructions", NVK's
// "Instruction count", ANV's "Instruction Count").
std::size_t driver_instruction_count(const IsaListing& listing);

// A VALU instruction: its mnemonic starts with "v_". That includes the compares, v_cndmask,
// v_mov and the lane moves v_readfirstlane_b32, v_readlane_b32 and v_writelane_b32, which all
// take an issue slot of the vector ALU.
bool is_valu(std::string_view mnemonic);

// The target of a branch instruction (s_branch, s_cbranch_*, bra, if, else, while), if it is
// one and its label exists.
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
    std::size_t valu = 0;          // per-lane instructions of the whole body
    // Per-lane instructions on the body's straight path: from its first instruction to the
    // backward branch, following every forward branch whose target lies inside the loop
    // (conditional or not) and falling through every other branch. A kernel whose branches
    // inside the loop only skip rarely needed work makes this the cost of one iteration.
    std::size_t path_valu = 0;
    // The same path's per-lane instructions by kind (see instruction_kind).
    std::map<std::string, std::size_t> path_kinds;
};

// The kind of a per-lane instruction that the hashing cares about: "rotate" (one instruction
// for a rotation: AMD's v_alignbit_b32, v_alignbyte_b32 and v_perm_b32, NAK's funnel shift
// with both halves from one register and its byte permute prmt, Intel's ror and rol), "add3"
// (an addition of three registers or constants: v_add3_u32, iadd3 and add3 without a zero
// operand), "logic3" (a logic operation of three inputs: v_xor3_b32, v_and_or_b32,
// v_or3_b32, v_bfi_b32, lop3 without a zero operand, bfn), "shift" (a plain shift, or NAK's
// funnel shift of one register with zero, or v_lshl_or_b32), "dual" (RDNA 3's v_dual_*: two
// operations in one issue slot), "add", "logic", "move", "imad"
// (NAK's multiply-add, which adds or moves on NVIDIA's floating-point pipe) and "other".
std::string instruction_kind(IsaDialect dialect, const IsaInstruction& instruction);

IsaLoopCounts count_loop(const IsaListing& listing, IsaLoop loop,
                         IsaDialect dialect = IsaDialect::aco);

}  // namespace vl::gpu
