#pragma once

#include <string>
#include <vector>

#include "bin/vl-gpu-miner/command_line.h"

namespace vl {

// The start-up banner, line by line, each ended by a line feed.
std::string format_banner(const MinerConfig& config, const std::vector<std::string>& card_labels);

// Its dispatch line: "  dispatch: 4194304 threads x 1 iters per GPU" and a line feed.
std::string format_dispatch_line(const MinerConfig& config);

}  // namespace vl
