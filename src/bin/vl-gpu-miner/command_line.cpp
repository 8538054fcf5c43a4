#include "bin/vl-gpu-miner/command_line.h"

#include <algorithm>
#include <limits>

#include "base/digits.h"
#include "base/ip_address_text.h"
#include "base/utf8.h"
#include "bin/vl-gpu-miner/deployment.h"

namespace vl {
namespace {

enum class Option {
    wallet,
    rig,
    host,
    port,
    threads,
    iters,
    gpu_index,
    list_gpus,
    auto_geometry,
    exit_on_lost_card,
    temp_limit,
    api,
    api_hosts,
};

std::optional<Option> option_named(std::string_view name) {
    if (name == "--wallet") return Option::wallet;
    if (name == "--rig") return Option::rig;
    if (name == "--host") return Option::host;
    if (name == "--port") return Option::port;
    if (name == "--threads" || name == "--batch") return Option::threads;
    if (name == "--iters") return Option::iters;
    if (name == "--gpu-index") return Option::gpu_index;
    if (name == "--list-gpus") return Option::list_gpus;
    if (name == "--auto-geometry") return Option::auto_geometry;
    if (name == "--exit-on-lost-card") return Option::exit_on_lost_card;
    if (name == "--temp-limit") return Option::temp_limit;
    if (name == "--api") return Option::api;
    if (name == "--api-hosts") return Option::api_hosts;
    return std::nullopt;
}

std::optional<std::string> text_value(bool has_value, std::string_view value) {
    if (!has_value) return std::nullopt;
    return std::string(value);
}

bool all_decimal_digits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

// The scans of the whole list before any option is read: an argument that is not UTF-8, then
// --version anywhere (it wins over everything), then --help or -h.
std::optional<CommandLineExit> early_exit(std::span<const std::string_view> args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!is_valid_utf8(args[i])) {
            return CommandLineExit{CommandLineExit::Kind::invalid_utf8, std::to_string(i)};
        }
    }
    if (std::ranges::find(args, std::string_view("--version")) != args.end()) {
        return CommandLineExit{CommandLineExit::Kind::version, {}};
    }
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") return CommandLineExit{CommandLineExit::Kind::usage, {}};
    }
    return std::nullopt;
}

// The options that take no value; false for the others.
bool apply_flag(Option option, MinerConfig& config) {
    switch (option) {
        case Option::list_gpus: config.list_gpus = true; return true;
        case Option::auto_geometry: config.auto_geometry = true; return true;
        case Option::exit_on_lost_card: config.exit_on_lost_card = true; return true;
        default: return false;
    }
}

// --threads, --batch and --iters: a value that is absent or does not parse leaves the field.
void apply_geometry_value(bool has_value, std::string_view value, std::uint32_t& field,
                          MinerConfig& config) {
    if (const auto n = parse_decimal(value, 32); has_value && n) {
        field = static_cast<std::uint32_t>(*n);
        config.geometry_given = true;
    }
}

std::optional<CommandLineExit> bad_value(std::string why) {
    return CommandLineExit{CommandLineExit::Kind::bad_value, std::move(why)};
}

std::optional<CommandLineExit> apply_temp_limit(bool has_value, std::string_view value,
                                                MinerConfig& config) {
    const auto limit = has_value ? parse_decimal(value, 32) : std::nullopt;
    if (!limit || *limit < MIN_TEMP_LIMIT || *limit > MAX_TEMP_LIMIT) {
        return bad_value("--temp-limit must be a whole number of degrees from " +
                         std::to_string(MIN_TEMP_LIMIT) + " to " + std::to_string(MAX_TEMP_LIMIT));
    }
    config.temp_limit = static_cast<unsigned>(*limit);
    return std::nullopt;
}

std::optional<CommandLineExit> apply_api(bool has_value, std::string_view value,
                                         MinerConfig& config) {
    if (!has_value) return bad_value("--api needs a value: [ADDRESS:]PORT");
    auto parsed = parse_api_address(value);
    if (auto* why = std::get_if<std::string>(&parsed)) {
        return bad_value("--api " + std::string(value) + ": " + *why +
                         "; the value is [ADDRESS:]PORT");
    }
    config.api = std::get<ApiAddress>(std::move(parsed));
    return std::nullopt;
}

std::optional<CommandLineExit> apply_api_hosts(bool has_value, std::string_view value,
                                               MinerConfig& config) {
    if (!has_value) return bad_value("--api-hosts needs a value: NAME[,NAME...]");
    auto parsed = parse_host_names(value);
    if (auto* why = std::get_if<std::string>(&parsed)) {
        return bad_value("--api-hosts " + std::string(value) + ": " + *why +
                         "; the value is NAME[,NAME...]");
    }
    config.api_hosts = std::get<std::vector<std::string>>(std::move(parsed));
    return std::nullopt;
}

// One option that takes a value, with its value (absent when the option stands last). Only
// --temp-limit, --api and --api-hosts refuse a bad value; the others ignore it.
std::optional<CommandLineExit> apply_valued_option(Option option, bool has_value,
                                                   std::string_view value, MinerConfig& config) {
    switch (option) {
        case Option::wallet: config.wallet = text_value(has_value, value); break;
        case Option::rig: config.rig = text_value(has_value, value); break;
        case Option::host: config.host = text_value(has_value, value); break;
        case Option::port: config.port = text_value(has_value, value); break;
        case Option::threads: apply_geometry_value(has_value, value, config.threads, config); break;
        case Option::iters: apply_geometry_value(has_value, value, config.iters, config); break;
        case Option::gpu_index:
            if (has_value) config.gpu_index = parse_decimal(value, 64);
            break;
        case Option::temp_limit: return apply_temp_limit(has_value, value, config);
        case Option::api: return apply_api(has_value, value, config);
        case Option::api_hosts: return apply_api_hosts(has_value, value, config);
        case Option::list_gpus:
        case Option::auto_geometry:
        case Option::exit_on_lost_card: break;  // flags, see apply_flag
    }
    return std::nullopt;
}

}  // namespace

std::variant<ApiAddress, std::string> parse_api_address(std::string_view text) {
    ApiAddress address;
    std::string_view port_text = text;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return std::string("no ']' after the IPv6 address");
        address.host = std::string(text.substr(1, close - 1));
        if (!is_ipv6_address(address.host)) {
            return quoted(address.host) + " is not an IPv6 address";
        }
        if (close + 1 >= text.size() || text[close + 1] != ':') {
            return std::string("no ':PORT' after the IPv6 address");
        }
        port_text = text.substr(close + 2);
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        address.host = std::string(text.substr(0, colon));
        if (!is_ipv4_address(address.host)) {
            return quoted(address.host) +
                   " is not a numeric IPv4 address (write an IPv6 address in brackets)";
        }
        port_text = text.substr(colon + 1);
    } else {
        address.host = std::string(DEFAULT_API_HOST);
    }
    const bool digits_only =
        !port_text.empty() && port_text.size() <= 5 && all_decimal_digits(port_text);
    const auto port = digits_only ? parse_decimal(port_text, 16) : std::nullopt;
    if (!port || *port == 0) {
        return quoted(port_text) + " is not a port number (1 to 65535)";
    }
    address.port = static_cast<std::uint16_t>(*port);
    return address;
}

std::variant<std::vector<std::string>, std::string> parse_host_names(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view name = text.substr(start, comma - start);
        const bool host_name =
            !name.empty() && name.size() <= 253 && std::ranges::all_of(name, [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '-' || c == '.';
            });
        if (!host_name) return quoted(name) + " is not a host name";
        names.emplace_back(name);
        if (comma == std::string_view::npos) return names;
        start = comma + 1;
    }
}

std::string format_api_address(const ApiAddress& address) {
    const bool ipv6 = address.host.find(':') != std::string::npos;
    return (ipv6 ? "[" + address.host + "]" : address.host) + ":" + std::to_string(address.port);
}

std::optional<std::uint64_t> parse_decimal(std::string_view text, unsigned bits) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const std::uint64_t max =
        bits >= 64 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << bits) - 1;
    return decimal_value(text, max);
}

std::variant<MinerConfig, CommandLineExit> parse_command_line(
    std::span<const std::string_view> args) {
    if (auto exit = early_exit(args)) return *std::move(exit);
    MinerConfig config;
    std::size_t k = 1;
    while (k < args.size()) {
        const std::string_view name = args[k];
        const std::optional<Option> option = option_named(name);
        if (!option) return CommandLineExit{CommandLineExit::Kind::unknown_arg, std::string(name)};
        if (apply_flag(*option, config)) {
            k += 1;  // the next argument is read as an option, never as a value
            continue;
        }
        // The value is the next argument; an option that stands last has none.
        const bool has_value = k + 1 < args.size();
        const std::string_view value = has_value ? args[k + 1] : std::string_view();
        k += 2;
        if (auto exit = apply_valued_option(*option, has_value, value, config)) {
            return *std::move(exit);
        }
    }
    return config;
}

bool validate_wallet(MinerConfig& config) {
    if (!config.wallet || config.wallet->size() != 40) return false;
    if (!std::ranges::all_of(*config.wallet, is_hex_digit)) return false;
    for (char& c : *config.wallet) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    }
    return true;
}

void apply_rig_default(MinerConfig& config) {
    if (!config.rig) config.rig = "gpu";
}

bool validate_rig(const MinerConfig& config) {
    if (!config.rig) return true;
    return std::ranges::none_of(*config.rig, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '"' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

std::string descramble(std::span<const std::uint8_t> scrambled) {
    std::string text(scrambled.size(), '\0');
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        text[i] = static_cast<char>(scrambled[i] ^ DESCRAMBLE_KEY[i % 8]);
    }
    if (!is_valid_utf8(text)) return {};
    return text;
}

bool check_pool_lock(MinerConfig& config) {
    config.pool_host = descramble(BUILTIN_POOL_HOST);
    config.pool_port =
        static_cast<std::uint16_t>(parse_decimal(descramble(BUILTIN_POOL_PORT), 16).value_or(0));
    if (config.host && *config.host != config.pool_host) return false;
    if (config.port && parse_decimal(*config.port, 16).value_or(0) != config.pool_port) {
        return false;
    }
    return true;
}

std::pair<std::uint32_t, std::uint32_t> normalize_dispatch(std::uint32_t threads,
                                                          std::uint32_t iters) {
    threads = std::min(threads, MAX_THREADS);
    iters = std::max(iters, std::uint32_t{1});
    constexpr std::uint64_t limit = std::numeric_limits<std::uint32_t>::max();
    if (threads != 0 && std::uint64_t{threads} * iters > limit) {
        // The largest iters whose product with threads still fits; never below 1.
        iters = std::max(static_cast<std::uint32_t>(limit / threads), std::uint32_t{1});
    }
    return {threads, iters};
}

void form_worker_names(MinerConfig& config) {
    config.worker = config.wallet.value_or("") + "." + config.rig.value_or("gpu");
    config.devfee_worker = descramble(BUILTIN_DEVFEE_WALLET) + ".devfee";
}

}  // namespace vl
