#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "bin/vl-gpu-miner/command_line_exit.h"
#include "bin/vl-gpu-miner/option_values.h"
#include "model/run_options.h"

// The command line's options, each stated once: MinerConfig's fields with their defaults, and
// OPTIONS, the table of their names, how each applies (which says whether it takes a value)
// and its heading in the manual page. The parser walks the table; the fuzz target's reference
// parser, its dictionary and the check of the manual page read it. An option that the status
// shows keeps its field in RunOptions (model/run_options.h), which start-up hands to the
// status whole.
namespace vl {

inline constexpr std::uint32_t DEFAULT_THREADS = 4'194'304;

struct MinerConfig : RunOptions {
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
    std::optional<std::uint64_t> gpu_index;
    bool list_gpus = false;
    std::optional<ApiAddress> api;  // --api; absent: nothing listens
    // --api-hosts: the host names the status endpoint answers to besides its address;
    // absent: the machine's host name, unless it listens on loopback.
    std::optional<std::vector<std::string>> api_hosts;
    std::string pool_host;        // always the built-in host
    std::uint16_t pool_port = 0;  // always the built-in port
    std::string worker;           // "{wallet}.{rig}"
    std::string devfee_worker;    // "{built-in dev-fee wallet}.devfee"

    // Whether the cards size their own batches: asked for, and no geometry option given a
    // value. Otherwise every card mines threads x iters.
    bool automatic_geometry() const { return auto_geometry && !geometry_given; }

    bool operator==(const MinerConfig&) const = default;
};

// How an option applies: what it does with its value (every kind but Flag, Exit and
// OptionalNumber takes the next argument as its value, also when it looks like an option; an
// option that stands last has none).
namespace option {

// No value: sets the field, and the next argument is read as an option.
struct Flag {
    bool MinerConfig::*field;
};

// The value as it stands; no value makes the field absent again.
struct Text {
    std::optional<std::string> MinerConfig::*field;
};

// A 32-bit decimal number (parse_decimal), which fixes the dispatch geometry (geometry_given);
// a value that is absent or does not parse leaves the field as it was.
struct Geometry {
    std::uint32_t MinerConfig::*field;
};

// A 64-bit decimal number; a value that does not parse makes the field absent, no value leaves
// it as it was.
struct Index {
    std::optional<std::uint64_t> MinerConfig::*field;
};

// A whole number from `min` to `max`; any other value, or none, is an argument error:
// "{name} must be a whole number of {unit} from {min} to {max}".
struct Bounded {
    std::optional<unsigned> MinerConfig::*field;
    unsigned min;
    unsigned max;
    std::string_view unit;
};

// A value of a form of its own, which `read` sets the field from or gives the reason it is not
// of; no value, or one that is not of the form, is an argument error: "{name} needs a value:
// {form}" or "{name} {value}: {reason}; the value is {form}".
struct Formed {
    std::optional<std::string> (*read)(std::string_view value, MinerConfig& config);
    std::string_view form;
};

// A whole number from `min` to `max` that may be left out: the option alone sets `fallback`.
// The next argument is its value only when it is a decimal number (is_decimal_text); any other
// argument is read as an option, as after a Flag, so that no other option's value or meaning
// changes beside it. A decimal value out of the range is an argument error: "{name} must be a
// whole number of {unit} from {min} to {max}".
struct OptionalNumber {
    std::optional<unsigned> MinerConfig::*field;
    unsigned fallback;
    unsigned min;
    unsigned max;
    std::string_view unit;
};

// An early exit: anywhere in the list, before any option applies (--version before --help).
struct Exit {
    CommandLineExit::Kind kind;
};

// `read` of a Formed option: the value through `parse`, which gives either the field's value
// or the reason.
template <auto FIELD, auto PARSE>
std::optional<std::string> read_into(std::string_view value, MinerConfig& config) {
    auto parsed = PARSE(value);
    if (auto* why = std::get_if<std::string>(&parsed)) return std::move(*why);
    config.*FIELD = std::get<0>(std::move(parsed));
    return std::nullopt;
}

}  // namespace option

using OptionEffect =
    std::variant<option::Flag, option::Text, option::Geometry, option::Index, option::Bounded,
                 option::Formed, option::OptionalNumber, option::Exit>;

struct OptionRow {
    std::string_view name;  // matched byte for byte, as an argument of its own
    OptionEffect effect;
    std::string_view manual;  // its heading line in the manual page's OPTIONS section
};

inline constexpr unsigned MIN_TEMP_LIMIT = 40;  // --temp-limit's range, in degrees Celsius
inline constexpr unsigned MAX_TEMP_LIMIT = 110;
// --pool-timeout's range, in seconds: long enough for a pool's slowest verdict, at most the
// receive time-out, which ends a silent session by itself.
inline constexpr unsigned MIN_POOL_TIMEOUT = 10;
inline constexpr unsigned MAX_POOL_TIMEOUT = 300;
// --benchmark's seconds: its default and its range (a day at most).
inline constexpr unsigned DEFAULT_BENCHMARK_SECONDS = 60;
inline constexpr unsigned MAX_BENCHMARK_SECONDS = 86'400;

inline constexpr OptionRow OPTIONS[] = {
    {"--wallet", option::Text{&MinerConfig::wallet}, R"(.BI \-\-wallet " address")"},
    {"--rig", option::Text{&MinerConfig::rig}, R"(.BI \-\-rig " name")"},
    {"--host", option::Text{&MinerConfig::host}, R"(.BI \-\-host " host")"},
    {"--port", option::Text{&MinerConfig::port}, R"(.BI \-\-port " port")"},
    {"--threads", option::Geometry{&MinerConfig::threads}, R"(.BI \-\-threads " n")"},
    {"--batch", option::Geometry{&MinerConfig::threads}, R"(.BI \-\-batch " n")"},
    {"--iters", option::Geometry{&MinerConfig::iters}, R"(.BI \-\-iters " n")"},
    {"--gpu-index", option::Index{&MinerConfig::gpu_index}, R"(.BI \-\-gpu\-index " n")"},
    {"--list-gpus", option::Flag{&MinerConfig::list_gpus}, R"(.B \-\-list\-gpus)"},
    {"--version", option::Exit{CommandLineExit::Kind::version}, R"(.B \-\-version)"},
    {"--help", option::Exit{CommandLineExit::Kind::usage}, R"(.BR \-\-help ", " \-h)"},
    {"-h", option::Exit{CommandLineExit::Kind::usage}, R"(.BR \-\-help ", " \-h)"},
    {"--auto-geometry", option::Flag{&MinerConfig::auto_geometry}, R"(.B \-\-auto\-geometry)"},
    {"--exit-on-lost-card", option::Flag{&MinerConfig::exit_on_lost_card},
     R"(.B \-\-exit\-on\-lost\-card)"},
    {"--temp-limit",
     option::Bounded{&MinerConfig::temp_limit, MIN_TEMP_LIMIT, MAX_TEMP_LIMIT, "degrees"},
     R"(.BI \-\-temp\-limit " celsius")"},
    {"--pool-timeout",
     option::Bounded{&MinerConfig::pool_timeout, MIN_POOL_TIMEOUT, MAX_POOL_TIMEOUT, "seconds"},
     R"(.BI \-\-pool\-timeout " seconds")"},
    {"--api",
     option::Formed{option::read_into<&MinerConfig::api, parse_api_address>, "[ADDRESS:]PORT"},
     R"(.BR \-\-api " [\fIaddress\fB:\fR]\fIport")"},
    {"--api-hosts",
     option::Formed{option::read_into<&MinerConfig::api_hosts, parse_host_names>, "NAME[,NAME...]"},
     R"(.BR \-\-api\-hosts " \fIname\fR[\fB,\fIname\fR...]")"},
    {"--benchmark",
     option::OptionalNumber{&MinerConfig::benchmark_seconds, DEFAULT_BENCHMARK_SECONDS, 1,
                            MAX_BENCHMARK_SECONDS, "seconds"},
     R"(.BR \-\-benchmark " [\fIseconds\fR]")"},
};

// The row of that name; nullptr for an argument that is no option.
constexpr const OptionRow* option_named(std::string_view name) {
    for (const OptionRow& row : OPTIONS) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// A decimal number as the command line writes one: at most one '+', then one or more ASCII
// digits (of any length: whether it fits is its option's to say).
constexpr bool is_decimal_text(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Whether the option takes the argument after it as its value: every kind but Flag and Exit
// does, an OptionalNumber only when that argument is a decimal number.
constexpr bool takes_value(const OptionRow& row, std::string_view next) {
    if (std::holds_alternative<option::OptionalNumber>(row.effect)) return is_decimal_text(next);
    return !std::holds_alternative<option::Flag>(row.effect) &&
           !std::holds_alternative<option::Exit>(row.effect);
}

}  // namespace vl
