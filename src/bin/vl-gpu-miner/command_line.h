#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "bin/vl-gpu-miner/miner_agent.h"
#include "base/dispatch_limits.h"

namespace vl {

inline constexpr std::string_view USAGE_TEXT =
    "usage: vl-gpu-miner --wallet <40-hex> --rig <name> [--host H] [--port P]\n"
    "              [--batch N | --threads N] [--iters N] [--gpu-index N] [--list-gpus]\n"
    "       vl-gpu-miner --version\n"
    "\n"
    "  no --gpu-index  => mine on ALL discrete GPUs (one thread per card)\n"
    "  --gpu-index N   => pin to the Nth discrete GPU\n"
    "  --list-gpus     => print detected GPUs and exit\n";

inline constexpr std::uint32_t DEFAULT_THREADS = 4'194'304;

// Where the status endpoint listens: a numeric IPv4 address or an IPv6 address (without its
// brackets), and a port from 1 up.
struct ApiAddress {
    std::string host;
    std::uint16_t port = 0;
    bool operator==(const ApiAddress&) const = default;
};

inline constexpr std::string_view DEFAULT_API_HOST = "127.0.0.1";

// "PORT" (on 127.0.0.1), "A.B.C.D:PORT" or "[IPv6]:PORT"; the error says what is wrong.
std::variant<ApiAddress, std::string> parse_api_address(std::string_view text);

// --api-hosts's value: host names (letters, digits, '-' and '.') separated by commas; the
// error says what is wrong.
std::variant<std::vector<std::string>, std::string> parse_host_names(std::string_view text);

// "127.0.0.1:4068", "[::1]:4068".
std::string format_api_address(const ApiAddress& address);

struct MinerConfig {
    std::optional<std::string> wallet;  // lower-case 40 hex digits once validated
    std::optional<std::string> rig;     // "gpu" once defaults are applied
    std::optional<std::string> host;    // only compared by the pool lock
    std::optional<std::string> port;    // only compared by the pool lock
    std::uint32_t threads = DEFAULT_THREADS;
    std::uint32_t iters = 1;
    // Whether --threads, --batch or --iters gave a value.
    bool geometry_given = false;
    // --auto-geometry: every card chooses its own geometry while it mines, unless the geometry
    // was given.
    bool auto_geometry = false;
    // --exit-on-lost-card: a card lost for good ends the program (EXIT_LOST_CARD), so that a
    // service manager starts it again with a fresh driver state.
    bool exit_on_lost_card = false;
    std::optional<std::uint64_t> gpu_index;
    bool list_gpus = false;
    std::optional<unsigned> temp_limit;  // degrees Celsius; absent: no limit
    std::optional<ApiAddress> api;  // --api; absent: nothing listens
    // --api-hosts: the host names the status endpoint answers to besides its address;
    // absent: the machine's host name, unless it listens on loopback.
    std::optional<std::vector<std::string>> api_hosts;
    std::string pool_host;       // always the built-in host
    std::uint16_t pool_port = 0; // always the built-in port
    std::string worker;          // "{wallet}.{rig}"
    std::string devfee_worker;   // "{built-in dev-fee wallet}.devfee"

    // Whether the cards size their own batches: asked for, and no geometry option given a
    // value. Otherwise every card mines threads x iters.
    bool automatic_geometry() const { return auto_geometry && !geometry_given; }
};

// Why the command line ends the program before anything else runs.
struct CommandLineExit {
    enum class Kind {
        version,       // MINER_AGENT on stdout, status 0
        usage,         // USAGE_TEXT on stderr, status 0
        unknown_arg,   // "unknown arg: {argument}" and the usage text on stderr, status 2
        invalid_utf8,  // a fatal message on stderr, non-zero status
        bad_value,     // "error: {argument}" and the usage text on stderr, status 2
    };
    Kind kind;
    // The offending argument (unknown_arg), its position (invalid_utf8) or what is wrong with a
    // value (bad_value).
    std::string argument;
};

// Strict decimal: optional "+", then one or more ASCII digits, at most the largest value of
// the width (16, 32 or 64 bits). No trimming.
std::optional<std::uint64_t> parse_decimal(std::string_view text, unsigned bits);

// The argument list includes the program name at position 0.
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

// --temp-limit's range, in degrees Celsius.
inline constexpr unsigned MIN_TEMP_LIMIT = 40;
inline constexpr unsigned MAX_TEMP_LIMIT = 110;

// Texts of the command-line failures.
inline constexpr std::string_view WALLET_ERROR = "error: --wallet must be a 40-hex-char address\n";
inline constexpr std::string_view RIG_ERROR =
    "error: --rig must not hold a double quote, a backslash or a control character "
    "(bytes 0x00-0x1F, 0x7F)\n";
inline constexpr std::string_view POOL_LOCK_REFUSED =
    "[pool-lock] REFUSED: this binary only mines its compiled-in velmora pool\n";

}  // namespace vl
