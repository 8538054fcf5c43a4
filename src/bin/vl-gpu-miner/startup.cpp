#include "bin/vl-gpu-miner/startup.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <thread>
#include <variant>
#include <vector>

#include "api/api_server.h"
#include "base/console.h"
#include "bin/vl-gpu-miner/banner.h"
#include "bin/vl-gpu-miner/card_faults.h"
#include "bin/vl-gpu-miner/card_health.h"
#include "bin/vl-gpu-miner/command_line.h"
#include "bin/vl-gpu-miner/supervision.h"
#include "gpu/adapters.h"
#include "health/health_line.h"
#include "lib/gpu_miner.h"
#include "lib/self_check.h"
#include "mining/batch_device.h"
#include "mining/mining_thread.h"
#include "mining/card_shape.h"
#include "mining/reporter.h"
#include "mining/spawn.h"
#include "model/miner_shared.h"
#include "pool/listen.h"
#include "pool/session.h"
#include "pool/submit.h"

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
        case CommandLineExit::Kind::bad_value:
            write_stderr("error: " + exit.argument + "\n" + std::string(USAGE_TEXT));
            return EXIT_ARGUMENT_ERROR;
        case CommandLineExit::Kind::invalid_utf8:
            write_stderr("FATAL: command-line argument " + exit.argument + " is not valid UTF-8\n");
            return EXIT_FATAL;
    }
    return EXIT_FATAL;
}

int fail_to_spawn(const Error& error) {
    write_stderr("failed to spawn thread: " + error.message + "\n");
    return EXIT_FATAL;
}

// A card that passed its initialisation and self-check; its index is its position among the
// ready cards.
struct ReadyCard {
    GpuMiner miner;
    std::string label;
    std::string pci_address;   // "" where the driver does not say
    std::size_t position = 0;  // among the candidates brought up
};

bool fault_hits(const std::optional<CardFault>& fault, std::size_t position, bool at_self_check) {
    return fault && fault->card == position && (fault->after_batches == 0) == at_self_check;
}

// Opens and checks every candidate in order, leaving out those that fail.
std::vector<ReadyCard> bring_up_cards(AdapterInventory& inventory,
                                      const std::vector<std::size_t>& candidates,
                                      const std::optional<CardFault>& fault,
                                      const std::optional<SensorTestSetting>& sensors) {
    std::vector<ReadyCard> ready;
    for (std::size_t position = 0; position < candidates.size(); ++position) {
        const std::size_t index = candidates[position];
        std::string label = card_label(inventory.descriptions[index]);
        std::optional<Adapter> adapter = inventory.take(index);
        if (!adapter) continue;  // each adapter is opened at most once
        auto miner = GpuMiner::open(std::move(*adapter));
        if (!miner) {
            log_line("[skip] " + label + " init FAILED: " + miner.error().message +
                     " (continuing without it)");
            continue;
        }
        if (fault_hits(fault, position, true)) miner.value().simulate_failure(fault->point);
        // Bounded by the self-check deadline: a card that hangs here holds the others up for
        // seconds only.
        if (auto checked = self_check(miner.value()); !checked) {
            log_line("[skip] " + label + " self-check FAILED: " + checked.error().message +
                     " (continuing without it)");
            continue;  // the card is released here
        }
        std::string pci_address = inventory.descriptions[index].pci_address;
        // Tests hand software cards the address of a stand-in sensor.
        if (sensors && ready.size() < sensors->pci_addresses.size() &&
            !sensors->pci_addresses[ready.size()].empty()) {
            pci_address = sensors->pci_addresses[ready.size()];
        }
        log_line("[gpu" + std::to_string(ready.size()) + "] " + label +
                 " ready (BLAKE3 self-check OK)" + pci_suffix(pci_address));
        ready.push_back(ReadyCard{std::move(miner).value(), std::move(label),
                                  std::move(pci_address), position});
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
    if (!validate_rig(config)) {
        write_stderr(std::string(RIG_ERROR) + std::string(USAGE_TEXT));
        return EXIT_ARGUMENT_ERROR;
    }
    if (!check_pool_lock(config)) {
        write_stderr(POOL_LOCK_REFUSED);
        return EXIT_POOL_LOCK;
    }
    std::tie(config.threads, config.iters) = normalize_dispatch(config.threads, config.iters);

    // The status endpoint's port is taken before any card is opened, so that a port in use
    // ends start-up at once instead of after the cards' self-checks.
    std::optional<FileDescriptor> api_socket;
    if (config.api) {
        auto listening = listen_tcp(config.api->host, config.api->port);
        if (!listening) {
            write_stderr("FATAL: --api cannot listen on " + listening.error().message + "\n");
            return EXIT_FATAL;
        }
        api_socket = std::move(listening).value();
    }

    AdapterInventory inventory = discover_adapters();
    const bool cpu_allowed = cpu_adapters_allowed();
    auto candidates = select_candidates(inventory.descriptions, config.gpu_index, cpu_allowed);
    if (!candidates) {
        write_stderr(candidates.error().message + "\n");
        return EXIT_FATAL;
    }
    const std::optional<CardFault> fault = requested_card_fault();
    const std::optional<SensorTestSetting> sensors = requested_sensor_setting();
    std::vector<ReadyCard> cards = bring_up_cards(inventory, candidates.value(), fault, sensors);
    if (cards.empty()) {
        write_stderr("FATAL: every selected GPU failed to initialize\n");
        return EXIT_FATAL;
    }

    form_worker_names(config);
    std::vector<std::string> labels;
    std::vector<std::string> pci_addresses;
    for (const ReadyCard& card : cards) {
        labels.push_back(card.label);
        pci_addresses.push_back(card.pci_address);
    }
    write_stdout(format_banner(config, labels));

    // One reference for the main thread, one for every worker thread; none is ever released.
    auto shared = std::make_shared<MinerShared>(config.worker, config.devfee_worker,
                                                std::move(labels), pci_addresses);
    shared->note_pool_address(config.pool_host, config.pool_port);
    auto health = start_health_monitor(shared, config.temp_limit, sensors);
    if (!health) return fail_to_spawn(health.error());
    // Lives as long as the process: nothing ever stops the miner.
    std::unique_ptr<ApiServer> api;
    if (api_socket) {
        auto started = ApiServer::start(std::move(*api_socket), shared->status(),
                                        ApiIdentity{VL_VERSION, std::string(MINER_AGENT)});
        if (!started) {
            write_stderr("FATAL: --api " + format_api_address(*config.api) + ": " +
                         started.error().message + "\n");
            return EXIT_FATAL;
        }
        api = std::move(started).value();
    }
    for (std::size_t k = 0; k < cards.size(); ++k) {
        MiningThreadArgs thread_args{k, config.threads, config.iters};
        if (config.automatic_geometry()) thread_args.automatic = device_shape_of(cards[k].miner);
        std::shared_ptr<BatchDevice> device;
        if (fault_hits(fault, cards[k].position, false)) {
            device = std::make_shared<FaultyCard>(std::move(cards[k].miner), *fault);
        } else {
            device = std::make_shared<GpuBatchDevice>(std::move(cards[k].miner));
        }
        if (health.value() != nullptr) thread_args.pause = &health.value()->gate(k);
        // The gate lives in the monitor, which the thread keeps alive.
        auto started = spawn_detached([device, shared, thread_args, monitor = health.value()] {
            run_mining_loop(*device, *shared, thread_args,
                            [&shared = *shared](std::uint64_t card, std::uint64_t nonce,
                                                const std::string& job_id,
                                                std::uint64_t connection) {
                                submit_share(shared, card, nonce, job_id, connection);
                            });
        });
        if (!started) return fail_to_spawn(started.error());
    }
    // Each rate line is followed by the health lines of the cards with readings.
    const auto health_lines = [shared] {
        const StatusSnapshot status = shared->snapshot();
        std::vector<CardReadings> readings;
        std::vector<double> rates;
        for (const CardSnapshot& card : status.cards) {
            readings.push_back(card.readings);
            rates.push_back(card.rates.last_10s);
        }
        for (const std::string& line : health::format_health_lines(readings, rates)) {
            log_line(line);
        }
    };
    if (auto started = spawn_detached([shared, health_lines] { run_reporter(*shared, health_lines); });
        !started) {
        return fail_to_spawn(started.error());
    }

    run_connection_loop(
        *shared,
        [&config](MinerShared& s) {
            return run_session(s, config.pool_host, config.pool_port, MINER_AGENT);
        },
        [](std::uint64_t seconds) { std::this_thread::sleep_for(std::chrono::seconds(seconds)); });
    return EXIT_FATAL;  // the loop runs for ever
}

}  // namespace vl
