#include "bin/vl-gpu-miner/command_line.h"

#include <algorithm>
#include <limits>

#include "base/digits.h"
#include "base/utf8.h"
#include "bin/vl-gpu-miner/deployment.h"

namespace vl {
namespace {

std::optional<CommandLineExit> bad_value(std::string why) {
    return CommandLineExit{CommandLineExit::Kind::bad_value, std::move(why)};
}

// Whether any argument names an early exit of that kind.
bool asks_for(std::span<const std::string_view> args, CommandLineExit::Kind kind) {
    return std::ranges::any_of(args, [kind](std::string_view arg) {
        const OptionRow* row = option_named(arg);
        const auto* exit = row ? std::get_if<option::Exit>(&row->effect) : nullptr;
        return exit != nullptr && exit->kind == kind;
    });
}

// The scans of the whole list before any option is read: an argument that is not UTF-8, then
// --version anywhere (it wins over everything), then --help or -h.
std::optional<CommandLineExit> early_exit(std::span<const std::string_view> args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!is_valid_utf8(args[i])) {
            return CommandLineExit{CommandLineExit::Kind::invalid_utf8, std::to_string(i)};
        }
    }
    for (const auto kind : {CommandLineExit::Kind::version, CommandLineExit::Kind::usage}) {
        if (asks_for(args, kind)) return CommandLineExit{kind, {}};
    }
    return std::nullopt;
}

// What one option does with its value (absent when the option stands last), by its kind.
class ApplyOption {
  public:
    ApplyOption(const OptionRow& row, std::optional<std::string_view> value, MinerConfig& config)
        : row_(row), value_(value), config_(config) {}

    std::optional<CommandLineExit> operator()(const option::Flag& flag) const {
        config_.*flag.field = true;
        return std::nullopt;
    }
    std::optional<CommandLineExit> operator()(const option::Text& text) const {
        config_.*text.field =
            value_ ? std::optional<std::string>(std::string(*value_)) : std::nullopt;
        return std::nullopt;
    }
    std::optional<CommandLineExit> operator()(const option::Geometry& geometry) const {
        if (const auto n = value_ ? parse_decimal(*value_, 32) : std::nullopt) {
            config_.*geometry.field = static_cast<std::uint32_t>(*n);
            config_.geometry_given = true;
        }
        return std::nullopt;
    }
    std::optional<CommandLineExit> operator()(const option::Index& index) const {
        if (value_) config_.*index.field = parse_decimal(*value_, 64);
        return std::nullopt;
    }
    std::optional<CommandLineExit> operator()(const option::Bounded& bounded) const {
        const auto n = value_ ? parse_decimal(*value_, 32) : std::nullopt;
        if (!n || *n < bounded.min || *n > bounded.max) {
            return bad_value(std::string(row_.name) + " must be a whole number of " +
                             std::string(bounded.unit) + " from " + std::to_string(bounded.min) +
                             " to " + std::to_string(bounded.max));
        }
        config_.*bounded.field = static_cast<unsigned>(*n);
        return std::nullopt;
    }
    std::optional<CommandLineExit> operator()(const option::OptionalNumber& number) const {
        if (!value_) {
            config_.*number.field = number.fallback;
            return std::nullopt;
        }
        const auto n = parse_decimal(*value_, 32);
        if (!n || *n < number.min || *n > number.max) {
            return bad_value(std::string(row_.name) + " must be a whole number of " +
                             std::string(number.unit) + " from " + std::to_string(number.min) +
                             " to " + std::to_string(number.max));
        }
        config_.*number.field = static_cast<unsigned>(*n);
        return std::nullopt;
    }
    std::optional<CommandLineExit> operator()(const option::Formed& formed) const {
        const std::string name(row_.name);
        if (!value_) return bad_value(name + " needs a value: " + std::string(formed.form));
        if (auto why = formed.read(*value_, config_)) {
            return bad_value(name + " " + std::string(*value_) + ": " + *why + "; the value is " +
                             std::string(formed.form));
        }
        return std::nullopt;
    }
    // The early scans have ended the walk before it reaches one.
    std::optional<CommandLineExit> operator()(const option::Exit& exit) const {
        return CommandLineExit{exit.kind, {}};
    }

  private:
    const OptionRow& row_;
    const std::optional<std::string_view> value_;
    MinerConfig& config_;
};

}  // namespace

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
        const OptionRow* row = option_named(name);
        if (!row) return CommandLineExit{CommandLineExit::Kind::unknown_arg, std::string(name)};
        // The value is the next argument, even one that looks like an option (an
        // OptionalNumber's only when it is a decimal number); an option that stands last has
        // none. An option without a value has the next argument read as an option.
        std::optional<std::string_view> value;
        if (k + 1 < args.size() && takes_value(*row, args[k + 1])) value = args[k + 1];
        k += value ? 2u : 1u;
        if (auto exit = std::visit(ApplyOption(*row, value, config), row->effect)) {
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
