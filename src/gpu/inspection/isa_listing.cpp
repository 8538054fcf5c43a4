#include "gpu/inspection/isa_listing.h"

#include <algorithm>
#include <vector>

namespace vl::gpu {
namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view trim(std::string_view text) {
    const auto begin = text.find_first_not_of(BLANKS);
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(BLANKS);
    return text.substr(begin, end - begin + 1);
}

bool is_label_name(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '_' || c == '.';
    });
}

bool is_branch(std::string_view mnemonic) {
    return mnemonic == "s_branch" || mnemonic.starts_with("s_cbranch_");
}

// The next line of `text`, which loses it.
std::string_view next_line(std::string_view& text) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

// "mnemonic operands" into an instruction.
IsaInstruction split_instruction(std::string_view line) {
    line = trim(line);
    const auto gap = line.find_first_of(BLANKS);
    IsaInstruction instruction;
    instruction.mnemonic = std::string(line.substr(0, gap));
    if (gap != std::string_view::npos) instruction.operands = trim(line.substr(gap));
    return instruction;
}

std::string_view first_word(std::string_view text) {
    text = trim(text);
    return text.substr(0, text.find_first_of(BLANKS));
}

// "(then repeated 3 times)": the disassembler's short form of a run of one instruction.
std::optional<std::size_t> repeats(std::string_view line) {
    constexpr std::string_view PREFIX = "(then repeated ";
    if (!line.starts_with(PREFIX)) return std::nullopt;
    std::size_t count = 0;
    for (const char c : line.substr(PREFIX.size())) {
        if (c < '0' || c > '9') break;
        count = count * 10 + static_cast<std::size_t>(c - '0');
    }
    return count;
}

// ACO's assembler aligns a loop's head with s_nop after the driver took its statistics: the
// run of s_nop just before the target of a backward branch.
void leave_out_loop_alignment(IsaListing& listing) {
    for (std::size_t i = 0; i < listing.instructions.size(); ++i) {
        const auto target = branch_target(listing, i);
        if (!target || *target > i) continue;
        for (std::size_t k = *target; k > 0 && listing.instructions[k - 1].mnemonic == "s_nop";
             --k) {
            listing.instructions[k - 1].counted = false;
        }
    }
}

void parse_aco(std::string_view text, IsaListing& listing) {
    while (!text.empty()) {
        std::string_view line = next_line(text);
        line = trim(line.substr(0, line.find(';')));
        if (line.empty()) continue;
        if (const auto count = repeats(line); count && !listing.instructions.empty()) {
            const IsaInstruction repeated = listing.instructions.back();
            listing.instructions.insert(listing.instructions.end(), *count, repeated);
            continue;
        }
        if (line.back() == ':' && is_label_name(line.substr(0, line.size() - 1))) {
            listing.labels.emplace(std::string(line.substr(0, line.size() - 1)),
                                   listing.instructions.size());
            continue;
        }
        IsaInstruction instruction = split_instruction(line);
        instruction.per_lane = is_valu(instruction.mnemonic);
        if (is_branch(instruction.mnemonic)) {
            instruction.branch_label = std::string(first_word(instruction.operands));
        }
        listing.instructions.push_back(std::move(instruction));
    }
    leave_out_loop_alignment(listing);
}

void parse_nak(std::string_view text, IsaListing& listing) {
    while (!text.empty()) {
        std::string_view line = next_line(text);
        line = trim(line.substr(0, line.find("//")));
        if (line.empty() || line.starts_with('}')) continue;
        if (line.starts_with("block")) {  // "block 3 L8 [2] -> {"
            std::string_view rest = line.substr(line.find_first_of(BLANKS) + 1);
            rest = trim(rest.substr(rest.find_first_of(BLANKS) + 1));
            listing.labels.emplace(std::string(first_word(rest)), listing.instructions.size());
            continue;
        }
        const auto equals = line.find(" = ");
        if (equals != std::string_view::npos) {
            line = line.substr(equals + 3);
        } else if (line.starts_with('@')) {
            line = line.substr(line.find_first_of(BLANKS));
        }
        IsaInstruction instruction = split_instruction(line);
        instruction.per_lane = true;
        if (instruction.mnemonic == "bra") {
            instruction.branch_label = std::string(first_word(instruction.operands));
        }
        listing.instructions.push_back(std::move(instruction));
    }
}

// One of Intel's instructions: "add3(32) operands", "math inv(16) operands" (the function
// joins the name), a bare "nop", "sync nop(1) ..." (a dependency wait, which the driver does
// not count).
IsaInstruction intel_instruction(std::string_view line) {
    IsaInstruction instruction;
    const std::string_view name = first_word(line);
    const auto open = name.find('(');
    if (name == "math" || open == std::string_view::npos) {
        instruction = split_instruction(line);
    } else {
        instruction.mnemonic = std::string(name.substr(0, open));
        const auto close = line.find(')');
        if (close != std::string_view::npos) {
            instruction.operands = std::string(trim(line.substr(close + 1)));
        }
    }
    if (instruction.mnemonic == "if" || instruction.mnemonic == "else" ||
        instruction.mnemonic == "while") {
        const std::string_view operands = instruction.operands;
        const auto jip = operands.find("JIP:");
        if (jip != std::string_view::npos) {
            instruction.branch_label = std::string(first_word(operands.substr(jip + 4)));
        }
    }
    instruction.counted = instruction.mnemonic != "sync";
    instruction.per_lane = instruction.counted;
    return instruction;
}

void parse_intel(std::string_view text, IsaListing& listing) {
    while (!text.empty()) {
        std::string_view line = next_line(text);
        if (line.empty() || line.front() == ' ' || line.front() == '\t') continue;
        line = trim(line);
        if (line.empty()) continue;
        if (line.back() == ':') {  // a label, or a heading ("Push constant ranges:")
            const std::string_view name = line.substr(0, line.size() - 1);
            if (is_label_name(name)) listing.labels.emplace(name, listing.instructions.size());
            continue;
        }
        if (line.starts_with('(')) line = trim(line.substr(line.find(')') + 1));  // predicate
        listing.instructions.push_back(intel_instruction(line));
    }
}

// The mnemonic up to its first modifier: "shf" of "shf.r.w.u32.hi".
std::string_view base_mnemonic(std::string_view mnemonic) {
    return mnemonic.substr(0, mnemonic.find('.'));
}

std::vector<std::string_view> operand_words(std::string_view operands) {
    std::vector<std::string_view> words;
    for (;;) {
        operands = trim(operands);
        if (operands.empty()) return words;
        const auto gap = operands.find_first_of(BLANKS);
        words.push_back(operands.substr(0, gap));
        if (gap == std::string_view::npos) return words;
        operands = operands.substr(gap);
    }
}

// NAK's three-input operations with fewer inputs name the zero register rZ for the others.
bool has_three_inputs(std::string_view operands) {
    const auto words = operand_words(operands);
    return words.size() >= 3 && std::none_of(words.begin(), words.begin() + 3,
                                             [](std::string_view w) { return w == "rZ"; });
}

std::string aco_kind(std::string_view m) {
    if (m.starts_with("v_dual_")) return "dual";  // two operations in one issue slot
    if (m.starts_with("v_alignbit_b32") || m.starts_with("v_alignbyte_b32") ||
        m.starts_with("v_perm_b32"))
        return "rotate";
    if (m.starts_with("v_add3_u32")) return "add3";
    if (m.starts_with("v_xor3_b32") || m.starts_with("v_and_or_b32") ||
        m.starts_with("v_or3_b32") || m.starts_with("v_bfi_b32"))
        return "logic3";
    if (m.starts_with("v_lshl") || m.starts_with("v_lshr") || m.starts_with("v_ashr"))
        return "shift";
    if (m.starts_with("v_add") || m.starts_with("v_sub")) return "add";
    if (m.starts_with("v_xor") || m.starts_with("v_or") || m.starts_with("v_and") ||
        m.starts_with("v_not"))
        return "logic";
    if (m.starts_with("v_mov") || m.starts_with("v_cndmask")) return "move";
    return "other";
}

std::string nak_kind(const IsaInstruction& instruction) {
    const std::string_view m = base_mnemonic(instruction.mnemonic);
    if (m == "shf") {
        const auto words = operand_words(instruction.operands);
        const bool one_register = words.size() >= 2 && words[0] == words[1] && words[0] != "rZ";
        return one_register ? "rotate" : "shift";
    }
    if (m == "prmt") return "rotate";
    if (m == "iadd3") return has_three_inputs(instruction.operands) ? "add3" : "add";
    if (m == "lop3") return has_three_inputs(instruction.operands) ? "logic3" : "logic";
    if (m == "imad") return "imad";  // an addition or a move through the multiply-add pipe
    if (m == "mov" || m == "sel") return "move";
    return "other";
}

std::string intel_kind(std::string_view mnemonic) {
    const std::string_view m = base_mnemonic(mnemonic);
    if (m == "ror" || m == "rol") return "rotate";
    if (m == "add3") return "add3";
    if (m == "bfn") return "logic3";
    if (m == "shl" || m == "shr" || m == "asr") return "shift";
    if (m == "add") return "add";
    if (m == "xor" || m == "or" || m == "and" || m == "not") return "logic";
    if (m == "mov" || m == "sel") return "move";
    return "other";
}

}  // namespace

IsaListing parse_isa_listing(std::string_view text, IsaDialect dialect) {
    IsaListing listing;
    switch (dialect) {
        case IsaDialect::aco:
            parse_aco(text, listing);
            break;
        case IsaDialect::nak:
            parse_nak(text, listing);
            break;
        case IsaDialect::intel:
            parse_intel(text, listing);
            break;
    }
    return listing;
}

std::string instruction_kind(IsaDialect dialect, const IsaInstruction& instruction) {
    switch (dialect) {
        case IsaDialect::aco:
            return aco_kind(instruction.mnemonic);
        case IsaDialect::nak:
            return nak_kind(instruction);
        case IsaDialect::intel:
            return intel_kind(instruction.mnemonic);
    }
    return "other";
}

std::size_t driver_instruction_count(const IsaListing& listing) {
    return static_cast<std::size_t>(
        std::count_if(listing.instructions.begin(), listing.instructions.end(),
                      [](const IsaInstruction& instruction) { return instruction.counted; }));
}

bool is_valu(std::string_view mnemonic) {
    return mnemonic.starts_with("v_");
}

std::optional<std::size_t> branch_target(const IsaListing& listing, std::size_t index) {
    if (index >= listing.instructions.size()) return std::nullopt;
    const IsaInstruction& instruction = listing.instructions[index];
    if (instruction.branch_label.empty()) return std::nullopt;
    const auto found = listing.labels.find(instruction.branch_label);
    if (found == listing.labels.end()) return std::nullopt;
    return found->second;
}

std::vector<IsaLoop> innermost_loops(const IsaListing& listing) {
    // Backward branches to the same target close one loop (a "continue" and the loop's end).
    std::vector<IsaLoop> loops;
    for (std::size_t i = 0; i < listing.instructions.size(); ++i) {
        const auto target = branch_target(listing, i);
        if (!target || *target > i) continue;
        const auto same = std::find_if(loops.begin(), loops.end(),
                                       [&](const IsaLoop& loop) { return loop.first == *target; });
        if (same == loops.end()) {
            loops.push_back(IsaLoop{*target, i});
        } else {
            same->last = i;
        }
    }
    std::vector<IsaLoop> innermost;
    for (const IsaLoop& loop : loops) {
        const bool holds_another = std::any_of(loops.begin(), loops.end(), [&](const IsaLoop& o) {
            return o.first != loop.first && loop.first <= o.first && o.last <= loop.last;
        });
        if (!holds_another) innermost.push_back(loop);
    }
    std::sort(innermost.begin(), innermost.end(),
              [](const IsaLoop& a, const IsaLoop& b) { return a.first < b.first; });
    return innermost;
}

IsaLoopCounts count_loop(const IsaListing& listing, IsaLoop loop, IsaDialect dialect) {
    IsaLoopCounts counts;
    if (loop.last >= listing.instructions.size() || loop.first > loop.last) return counts;
    for (std::size_t i = loop.first; i <= loop.last; ++i) {
        ++counts.instructions;
        if (listing.instructions[i].per_lane) ++counts.valu;
    }
    // Every step moves forward, so the walk ends.
    std::size_t i = loop.first;
    while (i <= loop.last) {
        if (listing.instructions[i].per_lane) {
            ++counts.path_valu;
            ++counts.path_kinds[instruction_kind(dialect, listing.instructions[i])];
        }
        const auto target = branch_target(listing, i);
        i = target && *target > i && *target <= loop.last ? *target : i + 1;
    }
    return counts;
}

}  // namespace vl::gpu
