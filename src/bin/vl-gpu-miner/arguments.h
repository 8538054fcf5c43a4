#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "bin/vl-gpu-miner/command_line.h"
#include "bin/vl-gpu-miner/exit_status.h"

namespace vl {

// The command line as the mining path takes it: parsed, the wallet validated and lower-cased,
// the rig's default applied and checked, the pool lock passed and the geometry normalised.
// Early exits (version, usage, argument errors, the pool lock) are printed here. With
// --list-gpus only the parse is done.
std::variant<MinerConfig, ExitStatus> read_arguments(std::span<const std::string_view> args);

}  // namespace vl
