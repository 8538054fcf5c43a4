#include "bin/vl-gpu-miner/arguments.h"

#include <string>
#include <tuple>

#include "base/console.h"

namespace vl {
namespace {

// Prints what an early exit of the command line asks for and gives the exit status.
ExitStatus finish_early(const CommandLineExit& exit) {
    switch (exit.kind) {
        case CommandLineExit::Kind::version:
            write_stdout(std::string(MINER_AGENT) + "\n");
            return ExitStatus{0};
        case CommandLineExit::Kind::usage:
            write_stderr(USAGE_TEXT);
            return ExitStatus{0};
        case CommandLineExit::Kind::unknown_arg:
            write_stderr("unknown arg: " + exit.argument + "\n" + std::string(USAGE_TEXT));
            return ExitStatus{EXIT_ARGUMENT_ERROR};
        case CommandLineExit::Kind::bad_value:
            write_stderr("error: " + exit.argument + "\n" + std::string(USAGE_TEXT));
            return ExitStatus{EXIT_ARGUMENT_ERROR};
        case CommandLineExit::Kind::invalid_utf8:
            write_stderr("FATAL: command-line argument " + exit.argument + " is not valid UTF-8\n");
            return ExitStatus{EXIT_FATAL};
    }
    return ExitStatus{EXIT_FATAL};
}

}  // namespace

std::variant<MinerConfig, ExitStatus> read_arguments(std::span<const std::string_view> args) {
    auto parsed = parse_command_line(args);
    if (const auto* exit = std::get_if<CommandLineExit>(&parsed)) return finish_early(*exit);
    MinerConfig config = std::get<MinerConfig>(std::move(parsed));
    if (config.list_gpus) return config;
    // A benchmark mines for no pool: no wallet, rig or pool lock to check.
    if (config.benchmark_seconds) {
        std::tie(config.threads, config.iters) = normalize_dispatch(config.threads, config.iters);
        return config;
    }

    if (!validate_wallet(config)) {
        write_stderr(std::string(WALLET_ERROR) + std::string(USAGE_TEXT));
        return ExitStatus{EXIT_ARGUMENT_ERROR};
    }
    apply_rig_default(config);
    if (!validate_rig(config)) {
        write_stderr(std::string(RIG_ERROR) + std::string(USAGE_TEXT));
        return ExitStatus{EXIT_ARGUMENT_ERROR};
    }
    if (!check_pool_lock(config)) {
        write_stderr(POOL_LOCK_REFUSED);
        return ExitStatus{EXIT_POOL_LOCK};
    }
    std::tie(config.threads, config.iters) = normalize_dispatch(config.threads, config.iters);
    return config;
}

}  // namespace vl
