#include "gpu/inspection/isa_listing.h"

#include <algorithm>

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

}  // namespace

IsaListing parse_isa_listing(std::string_view text) {
    IsaListing listing;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

        line = trim(line.substr(0, line.find(';')));
        if (line.empty()) continue;
        if (line.back() == ':' && is_label_name(line.substr(0, line.size() - 1))) {
            listing.labels.emplace(std::string(line.substr(0, line.size() - 1)),
                                   listing.instructions.size());
            continue;
        }
        const auto gap = line.find_first_of(BLANKS);
        IsaInstruction instruction;
        instruction.mnemonic = std::string(line.substr(0, gap));
        if (gap != std::string_view::npos) instruction.operands = trim(line.substr(gap));
        listing.instructions.push_back(std::move(instruction));
    }
    return listing;
}

bool is_valu(std::string_view mnemonic) {
    return mnemonic.starts_with("v_");
}

std::optional<std::size_t> branch_target(const IsaListing& listing, std::size_t index) {
    if (index >= listing.instructions.size()) return std::nullopt;
    const IsaInstruction& instruction = listing.instructions[index];
    if (!is_branch(instruction.mnemonic)) return std::nullopt;
    const std::string_view operands = instruction.operands;
    const std::string label(operands.substr(0, operands.find_first_of(BLANKS)));
    const auto found = listing.labels.find(label);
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

IsaLoopCounts count_loop(const IsaListing& listing, IsaLoop loop) {
    IsaLoopCounts counts;
    if (loop.last >= listing.instructions.size() || loop.first > loop.last) return counts;
    for (std::size_t i = loop.first; i <= loop.last; ++i) {
        ++counts.instructions;
        if (is_valu(listing.instructions[i].mnemonic)) ++counts.valu;
    }
    // Every step moves forward, so the walk ends.
    std::size_t i = loop.first;
    while (i <= loop.last) {
        if (is_valu(listing.instructions[i].mnemonic)) ++counts.path_valu;
        const auto target = branch_target(listing, i);
        i = target && *target > i && *target <= loop.last ? *target : i + 1;
    }
    return counts;
}

}  // namespace vl::gpu
