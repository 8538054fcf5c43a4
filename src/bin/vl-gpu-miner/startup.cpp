#include "bin/vl-gpu-miner/startup.h"

#include <string>
#include <tuple>
#include <variant>

#include "bin/vl-gpu-miner/command_line.h"
#include "bin/vl-gpu-miner/console.h"

namespace vl {
namespace {

constexpr int EXIT_FATAL = 1;
constexpr int EXIT_ARGUMENT_ERROR = 2;
constexpr int EXIT_POOL_LOCK = 3;

// Prints what an early exit of the command line asks for and gives the exit status.
int finish_early(const CommandLineExit& exit) {
    switch (exit.kind) {
        case CommandLineExit::Kind::version:
            write_stdout(std::string(MINER_AGENT) + "\n");
            return 0;
        case CommandLineExit::Kind::usage:
            write_stderr(USAGE_TEXT);
            return 0;
        case CommandLineExit::Kind::unknown_arg:
            write_stderr("unknown arg: " + exit.argument + "\n" + std::string(USAGE_TEXT));
            return EXIT_ARGUMENT_ERROR;
        case CommandLineExit::Kind::invalid_utf8:
            write_stderr("FATAL: command-line argument " + exit.argument +
                         " is not valid UTF-8\n");
            return EXIT_FATAL;
    }
    return EXIT_FATAL;
}

}  // namespace

int run_program(std::span<const std::string_view> args) {
    set_start_instant();

    auto parsed = parse_command_line(args);
    if (const auto* exit = std::get_if<CommandLineExit>(&parsed)) return finish_early(*exit);
    MinerConfig config = std::get<MinerConfig>(std::move(parsed));

    if (!validate_wallet(config)) {
        write_stderr(std::string(WALLET_ERROR) + std::string(USAGE_TEXT));
        return EXIT_ARGUMENT_ERROR;
    }
    apply_rig_default(config);
    if (!check_pool_lock(config)) {
        write_stderr(POOL_LOCK_REFUSED);
        return EXIT_POOL_LOCK;
    }
    std::tie(config.threads, config.iters) = normalize_dispatch(config.threads, config.iters);
    return 0;
}

}  // namespace vl
