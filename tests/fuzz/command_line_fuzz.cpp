// parse_command_line and the start-up checks that follow it, over arbitrary argument lists: the
// input is split at its NUL bytes into arguments (the first is the program name). The parse is
// compared with a plain walk of the option rules written here, and the wallet check, pool lock
// and dispatch normalisation with their rules.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/utf8.h"
#include "bin/vl-gpu-miner/command_line.h"
#include "fuzz/fuzz_check.h"

namespace vl {
namespace {

// parse_decimal through std::from_chars: one optional '+', then digits only, within the width.
std::optional<std::uint64_t> reference_decimal(std::string_view text, unsigned bits) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (bits < 64 && value >> bits != 0) return std::nullopt;
    return value;
}

bool same_config(const MinerConfig& a, const MinerConfig& b) {
    return a.wallet == b.wallet && a.rig == b.rig && a.host == b.host && a.port == b.port &&
           a.threads == b.threads && a.iters == b.iters && a.gpu_index == b.gpu_index &&
           a.list_gpus == b.list_gpus && a.temp_limit == b.temp_limit && a.api == b.api &&
           a.api_hosts == b.api_hosts &&
           a.geometry_given == b.geometry_given && a.auto_geometry == b.auto_geometry &&
           a.exit_on_lost_card == b.exit_on_lost_card;
}

// The option rules, walked plainly.
std::variant<MinerConfig, CommandLineExit> reference_parse(
    const std::vector<std::string_view>& args) {
    using Kind = CommandLineExit::Kind;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!is_valid_utf8(args[i])) return CommandLineExit{Kind::invalid_utf8, std::to_string(i)};
    }
    for (const std::string_view arg : args) {
        if (arg == "--version") return CommandLineExit{Kind::version, {}};
    }
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") return CommandLineExit{Kind::usage, {}};
    }
    MinerConfig config;
    for (std::size_t k = 1; k < args.size();) {
        const std::string_view name = args[k];
        if (name == "--list-gpus" || name == "--auto-geometry" || name == "--exit-on-lost-card") {
            bool& flag = name == "--list-gpus"       ? config.list_gpus
                         : name == "--auto-geometry" ? config.auto_geometry
                                                     : config.exit_on_lost_card;
            flag = true;
            k += 1;
            continue;
        }
        std::optional<std::string_view> value;
        if (k + 1 < args.size()) value = args[k + 1];
        const auto text = [&]() -> std::optional<std::string> {
            return value ? std::optional<std::string>(std::string(*value)) : std::nullopt;
        };
        if (name == "--wallet") {
            config.wallet = text();
        } else if (name == "--rig") {
            config.rig = text();
        } else if (name == "--host") {
            config.host = text();
        } else if (name == "--port") {
            config.port = text();
        } else if (name == "--threads" || name == "--batch" || name == "--iters") {
            std::uint32_t& field = name == "--iters" ? config.iters : config.threads;
            if (value) {
                if (const auto n = reference_decimal(*value, 32)) {
                    field = static_cast<std::uint32_t>(*n);
                    config.geometry_given = true;
                }
            }
        } else if (name == "--gpu-index") {
            if (value) config.gpu_index = reference_decimal(*value, 64);
        } else if (name == "--api") {
            // The address itself is parse_api_address's, checked by its own table.
            if (!value) return CommandLineExit{Kind::bad_value, "--api needs a value: [ADDRESS:]PORT"};
            auto address = parse_api_address(*value);
            if (const auto* why = std::get_if<std::string>(&address)) {
                return CommandLineExit{Kind::bad_value, "--api " + std::string(*value) + ": " +
                                                             *why + "; the value is [ADDRESS:]PORT"};
            }
            config.api = std::get<ApiAddress>(std::move(address));
        } else if (name == "--api-hosts") {
            if (!value) {
                return CommandLineExit{Kind::bad_value, "--api-hosts needs a value: NAME[,NAME...]"};
            }
            // Split at every comma; each piece one or more of [A-Za-z0-9.-], 253 at most.
            std::vector<std::string> names(1);
            for (const char c : *value) {
                if (c == ',') {
                    names.emplace_back();
                } else {
                    names.back().push_back(c);
                }
            }
            for (const std::string& piece : names) {
                const bool ok = !piece.empty() && piece.size() <= 253 &&
                                piece.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") ==
                                    std::string::npos;
                if (!ok) {
                    return CommandLineExit{Kind::bad_value, "--api-hosts " + std::string(*value) +
                                                                ": \"" + piece +
                                                                "\" is not a host name; the value "
                                                                "is NAME[,NAME...]"};
                }
            }
            config.api_hosts = std::move(names);
        } else if (name == "--temp-limit") {
            const auto limit = value ? reference_decimal(*value, 32) : std::nullopt;
            if (!limit || *limit < 40 || *limit > 110) {
                return CommandLineExit{
                    Kind::bad_value, "--temp-limit must be a whole number of degrees from 40 to 110"};
            }
            config.temp_limit = static_cast<unsigned>(*limit);
        } else {
            return CommandLineExit{Kind::unknown_arg, std::string(name)};
        }
        k += 2;
    }
    return config;
}

void check_normalize(std::uint32_t threads, std::uint32_t iters) {
    const auto [t, i] = normalize_dispatch(threads, iters);
    const std::uint32_t wanted_iters = std::max<std::uint32_t>(iters, 1);
    FUZZ_CHECK(t == std::min(threads, MAX_THREADS));
    FUZZ_CHECK(i >= 1 && i <= wanted_iters);
    FUZZ_CHECK(t == 0 || std::uint64_t{t} * i <= UINT32_MAX || i == 1);
    // The largest such iters: one more would not fit, unless it was the one asked for.
    FUZZ_CHECK(i == wanted_iters || std::uint64_t{t} * (i + 1) > UINT32_MAX);
}

}  // namespace
}  // namespace vl

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vl::fuzz::silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vl;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0;;) {
        const std::size_t nul = input.find('\0', start);
        args.push_back(input.substr(start, nul - start));
        if (nul == std::string_view::npos) break;
        start = nul + 1;
    }

    for (const std::string_view arg : args) {
        for (const unsigned bits : {16u, 32u, 64u}) {
            FUZZ_CHECK(parse_decimal(arg, bits) == reference_decimal(arg, bits));
        }
    }

    const auto parsed = parse_command_line(args);
    const auto expected = reference_parse(args);
    FUZZ_CHECK(parsed.index() == expected.index());
    if (const auto* exit = std::get_if<CommandLineExit>(&parsed)) {
        const auto& want = std::get<CommandLineExit>(expected);
        FUZZ_CHECK(exit->kind == want.kind && exit->argument == want.argument);
        return 0;
    }
    MinerConfig config = std::get<MinerConfig>(parsed);
    FUZZ_CHECK(same_config(config, std::get<MinerConfig>(expected)));
    if (config.list_gpus) return 0;

    const std::optional<std::string> wallet = config.wallet;
    if (validate_wallet(config)) {
        FUZZ_CHECK(wallet && wallet->size() == 40 && config.wallet->size() == 40);
        for (const char c : *config.wallet) {
            FUZZ_CHECK((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        }
    } else {
        FUZZ_CHECK(!wallet || wallet->size() != 40 ||
                   !std::all_of(wallet->begin(), wallet->end(), [](char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                              (c >= 'A' && c <= 'F');
                   }));
        return 0;
    }
    apply_rig_default(config);
    FUZZ_CHECK(config.rig.has_value());
    const bool rig_ok = validate_rig(config);
    FUZZ_CHECK(rig_ok == std::none_of(config.rig->begin(), config.rig->end(), [](char c) {
                   return c == '"' || c == '\\' || (c >= 0 && c < 0x20) || c == 0x7F;
               }));
    if (!rig_ok) return 0;

    const bool passes = check_pool_lock(config);
    const bool host_matches = !config.host || *config.host == config.pool_host;
    const bool port_matches =
        !config.port || reference_decimal(*config.port, 16).value_or(0) == config.pool_port;
    FUZZ_CHECK(passes == (host_matches && port_matches));
    FUZZ_CHECK(config.pool_port != 0 && !config.pool_host.empty());

    check_normalize(config.threads, config.iters);
    form_worker_names(config);
    FUZZ_CHECK(config.worker == *config.wallet + "." + *config.rig);
    FUZZ_CHECK(config.devfee_worker.size() == 40 + 7 && config.devfee_worker.ends_with(".devfee"));
    return 0;
}
