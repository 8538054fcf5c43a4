#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/dispatch_limits.h"
#include "bin/vl-gpu-miner/miner_agent.h"
#include "bin/vl-gpu-miner/options.h"

namespace vl {

inline constexpr std::string_view USAGE_TEXT =
    "usage: vl-gpu-miner --wallet <40-hex> --rig <name> [--host H] [--port P]\n"
    "              [--batch N | --threads N] [--iters N] [--gpu-index N] [--list-gpus]\n"
    "       vl-gpu-miner --version\n"
    "\n"
    "  no --gpu-index  => mine on ALL discrete GPUs (one thread per card)\n"
    "  --gpu-index N   => pin to the Nth discrete GPU\n"
    "  --list-gpus     => print detected GPUs and exit\n";

// Strict decimal: optional "+", then one or more ASCII digits, at most the largest value of
// the width (16, 32 or 64 bits). No trimming.
std::optional<std::uint64_t> parse_decimal(std::string_view text, unsigned bits);

// The argument list includes the program name at position 0. The options are OPTIONS'
// (options.h).
std::variant<MinerConfig, CommandLineExit> parse_command_line(
    std::span<const std::string_view> args);

// Exactly 40 ASCII hex digits; lower-cases the wallet on success.
bool validate_wallet(MinerConfig& config);

void apply_rig_default(MinerConfig& config);

// The rig name goes verbatim into the pool's JSON lines (the worker "{wallet}.{rig}"), so it may
// hold no double quote, no backslash and no control character (bytes 0x00-0x1F and 0x7F).
// false for such a rig name; an absent one passes.
bool validate_rig(const MinerConfig& config);

// Recovers a built-in value: byte i is scrambled[i] XOR DESCRAMBLE_KEY[i mod 8]. Empty when the
// result is not valid UTF-8.
std::string descramble(std::span<const std::uint8_t> scrambled);

// Fills pool_host and pool_port from the built-in values; false when --host or --port name
// another pool.
bool check_pool_lock(MinerConfig& config);

// Clamps threads to MAX_THREADS, iters to at least 1, and lowers iters until threads x iters
// fits in 32 bits.
std::pair<std::uint32_t, std::uint32_t> normalize_dispatch(std::uint32_t threads,
                                                           std::uint32_t iters);

// worker = "{wallet}.{rig}", devfee_worker = "{built-in dev-fee wallet}.devfee".
void form_worker_names(MinerConfig& config);

// Texts of the command-line failures.
inline constexpr std::string_view WALLET_ERROR = "error: --wallet must be a 40-hex-char address\n";
inline constexpr std::string_view RIG_ERROR =
    "error: --rig must not hold a double quote, a backslash or a control character "
    "(bytes 0x00-0x1F, 0x7F)\n";
inline constexpr std::string_view POOL_LOCK_REFUSED =
    "[pool-lock] REFUSED: this binary only mines its compiled-in velmora pool\n";

}  // namespace vl
