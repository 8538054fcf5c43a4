// parse_command_line and the start-up checks that follow it, over arbitrary argument lists: the
// input is split at its NUL bytes into arguments (the first is the program name). The parse is
// compared with a plain walk of the option table (OPTIONS) by the rules of each kind of option,
// written here, and the wallet check, pool lock and dispatch normalisation with their rules.
// The fuzz dictionary's option names are the table's (command_line_dict.cpp).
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

// Whether an OptionalNumber takes the argument as its value: "+" at most once at the front, then
// digits only, at least one.
bool reference_is_decimal(std::string_view text) {
    const std::size_t digits = text.starts_with('+') ? 1 : 0;
    return text.size() > digits &&
           text.find_first_not_of("0123456789", digits) == std::string_view::npos;
}

// parse_host_names by hand: split at every comma, each piece one or more of [A-Za-z0-9.-], 253
// bytes at most.
std::variant<std::vector<std::string>, std::string> reference_host_names(std::string_view text) {
    std::vector<std::string> names(1);
    for (const char c : text) {
        if (c == ',') {
            names.emplace_back();
        } else {
            names.back().push_back(c);
        }
    }
    for (const std::string& piece : names) {
        const bool ok = !piece.empty() && piece.size() <= 253 &&
                        piece.find_first_not_of(
                            "abcdefghijklmnopqrstuvwxyz"
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") == std::string::npos;
        if (!ok) return "\"" + piece + "\" is not a host name";
    }
    return names;
}

// The row of the table by that name, looked up plainly.
const OptionRow* reference_row(std::string_view name) {
    for (const OptionRow& row : OPTIONS) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

bool names_exit(std::string_view arg, CommandLineExit::Kind kind) {
    const OptionRow* row = reference_row(arg);
    return row != nullptr && std::holds_alternative<option::Exit>(row->effect) &&
           std::get<option::Exit>(row->effect).kind == kind;
}

using Outcome = std::optional<CommandLineExit>;

// One option of the table with its value, by the rules of its kind.
Outcome reference_apply(const OptionRow& row, std::optional<std::string_view> value,
                        MinerConfig& config) {
    using Kind = CommandLineExit::Kind;
    const std::string name(row.name);
    const OptionEffect& effect = row.effect;
    if (const auto* text = std::get_if<option::Text>(&effect)) {
        config.*text->field = value ? std::optional<std::string>(*value) : std::nullopt;
    } else if (const auto* geometry = std::get_if<option::Geometry>(&effect)) {
        if (const auto n = value ? reference_decimal(*value, 32) : std::nullopt) {
            config.*geometry->field = static_cast<std::uint32_t>(*n);
            config.geometry_given = true;
        }
    } else if (const auto* index = std::get_if<option::Index>(&effect)) {
        if (value) config.*index->field = reference_decimal(*value, 64);
    } else if (const auto* bounded = std::get_if<option::Bounded>(&effect)) {
        const auto n = value ? reference_decimal(*value, 32) : std::nullopt;
        if (!n || *n < bounded->min || *n > bounded->max) {
            return CommandLineExit{Kind::bad_value, name + " must be a whole number of " +
                                                        std::string(bounded->unit) + " from " +
                                                        std::to_string(bounded->min) + " to " +
                                                        std::to_string(bounded->max)};
        }
        config.*bounded->field = static_cast<unsigned>(*n);
    } else if (const auto* number = std::get_if<option::OptionalNumber>(&effect)) {
        if (!value) {
            config.*number->field = number->fallback;
            return std::nullopt;
        }
        const auto n = reference_decimal(*value, 32);
        if (!n || *n < number->min || *n > number->max) {
            return CommandLineExit{Kind::bad_value, name + " must be a whole number of " +
                                                        std::string(number->unit) + " from " +
                                                        std::to_string(number->min) + " to " +
                                                        std::to_string(number->max)};
        }
        config.*number->field = static_cast<unsigned>(*n);
    } else if (const auto* formed = std::get_if<option::Formed>(&effect)) {
        // The value's own form is its parser's, checked by its own table (and host names
        // against reference_host_names below).
        const std::string form(formed->form);
        if (!value) return CommandLineExit{Kind::bad_value, name + " needs a value: " + form};
        if (const auto why = formed->read(*value, config)) {
            return CommandLineExit{Kind::bad_value, name + " " + std::string(*value) + ": " + *why +
                                                        "; the value is " + form};
        }
    }
    return std::nullopt;
}

// The option rules, walked plainly over the table.
std::variant<MinerConfig, CommandLineExit> reference_parse(
    const std::vector<std::string_view>& args) {
    using Kind = CommandLineExit::Kind;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!is_valid_utf8(args[i])) return CommandLineExit{Kind::invalid_utf8, std::to_string(i)};
    }
    for (const Kind kind : {Kind::version, Kind::usage}) {
        for (const std::string_view arg : args) {
            if (names_exit(arg, kind)) return CommandLineExit{kind, {}};
        }
    }
    MinerConfig config;
    for (std::size_t k = 1; k < args.size();) {
        const OptionRow* row = reference_row(args[k]);
        if (row == nullptr || std::holds_alternative<option::Exit>(row->effect)) {
            return CommandLineExit{Kind::unknown_arg, std::string(args[k])};
        }
        if (const auto* flag = std::get_if<option::Flag>(&row->effect)) {
            config.*flag->field = true;
            k += 1;
            continue;
        }
        // An OptionalNumber takes the next argument only when it is a decimal number, and
        // otherwise moves on by one, as a flag does.
        std::optional<std::string_view> value;
        if (k + 1 < args.size()) value = args[k + 1];
        const bool optional = std::holds_alternative<option::OptionalNumber>(row->effect);
        if (optional && value && !reference_is_decimal(*value)) value.reset();
        if (Outcome exit = reference_apply(*row, value, config)) return *std::move(exit);
        k += optional && !value ? 1u : 2u;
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
        FUZZ_CHECK(parse_host_names(arg) == reference_host_names(arg));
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
    FUZZ_CHECK(config == std::get<MinerConfig>(expected));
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
