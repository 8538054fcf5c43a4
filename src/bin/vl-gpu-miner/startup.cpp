#include "bin/vl-gpu-miner/startup.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "bin/vl-gpu-miner/command_line.h"
#include "bin/vl-gpu-miner/console.h"
#include "gpu/adapters.h"
#include "lib/gpu_miner.h"
#include "lib/self_check.h"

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
            write_stderr("FATAL: command-line argument " + exit.argument + " is not valid UTF-8\n");
            return EXIT_FATAL;
    }
    return EXIT_FATAL;
}

// A card that passed its initialisation and self-check; its index is its position among the
// ready cards.
struct ReadyCard {
    GpuMiner miner;
    std::string label;
};

// Opens and checks every candidate in order, leaving out those that fail.
std::vector<ReadyCard> bring_up_cards(AdapterInventory& inventory,
                                      const std::vector<std::size_t>& candidates) {
    std::vector<ReadyCard> ready;
    for (const std::size_t index : candidates) {
        std::string label = card_label(inventory.descriptions[index]);
        std::optional<Adapter> adapter = inventory.take(index);
        if (!adapter) continue;  // each adapter is opened at most once
        auto miner = GpuMiner::open(std::move(*adapter));
        if (!miner) {
            log_line("[skip] " + label + " init FAILED: " + miner.error().message +
                     " (continuing without it)");
            continue;
        }
        if (auto checked = self_check(miner.value()); !checked) {
            log_line("[skip] " + label + " self-check FAILED: " + checked.error().message +
                     " (continuing without it)");
            continue;  // the card is released here
        }
        log_line("[gpu" + std::to_string(ready.size()) + "] " + label +
                 " ready (BLAKE3 self-check OK)");
        ready.push_back(ReadyCard{std::move(miner).value(), std::move(label)});
    }
    return ready;
}

}  // namespace

int run_program(std::span<const std::string_view> args) {
    set_start_instant();

    auto parsed = parse_command_line(args);
    if (const auto* exit = std::get_if<CommandLineExit>(&parsed)) return finish_early(*exit);
    MinerConfig config = std::get<MinerConfig>(std::move(parsed));

    if (config.list_gpus) {
        const AdapterInventory inventory = discover_adapters();
        print_classification(inventory, cpu_adapters_allowed());
        return 0;
    }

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

    AdapterInventory inventory = discover_adapters();
    const bool cpu_allowed = cpu_adapters_allowed();
    auto candidates = select_candidates(inventory.descriptions, config.gpu_index, cpu_allowed);
    if (!candidates) {
        write_stderr(candidates.error().message + "\n");
        return EXIT_FATAL;
    }
    std::vector<ReadyCard> cards = bring_up_cards(inventory, candidates.value());
    if (cards.empty()) {
        write_stderr("FATAL: every selected GPU failed to initialize\n");
        return EXIT_FATAL;
    }

    // Every ready card is in `cards`, in card order. The mining stage (banner, shared record,
    // one mining thread per card, pool sessions) is started from here by the next part of
    // start-up; with the cards brought up, this part is done.
    return 0;
}

}  // namespace vl
