#include "bin/vl-gpu-miner/startup.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/console.h"
#include "base/free_memory.h"
#include "bin/vl-gpu-miner/arguments.h"
#include "bin/vl-gpu-miner/banner.h"
#include "bin/vl-gpu-miner/benchmark_run.h"
#include "bin/vl-gpu-miner/bring_up.h"
#include "bin/vl-gpu-miner/build_variant.h"
#include "bin/vl-gpu-miner/card_health.h"
#include "bin/vl-gpu-miner/final_summary.h"
#include "bin/vl-gpu-miner/miner_shared.h"
#include "bin/vl-gpu-miner/status_endpoint.h"
#include "bin/vl-gpu-miner/stop_signals.h"
#include "bin/vl-gpu-miner/supervision.h"
#include "bin/vl-gpu-miner/worker_threads.h"
#include "gpu/adapters.h"
#include "pool/session.h"

namespace vl {
namespace {

// A stage that cannot go on has its whole message on standard error, and start-up ends.
int fatal(const Error& error) {
    write_stderr(error.message + "\n");
    return EXIT_FATAL;
}

int list_adapters() {
    const AdapterInventory inventory = discover_adapters();
    print_classification(inventory, cpu_adapters_allowed());
    return 0;
}

std::shared_ptr<MinerShared> make_shared_objects(const MinerConfig& config,
                                                 const std::vector<ReadyCard>& cards,
                                                 const Clock& clock) {
    std::vector<std::string> labels;
    std::vector<std::string> pci_addresses;
    std::vector<std::string> kernel_forms;
    for (const ReadyCard& card : cards) {
        labels.push_back(card.label);
        pci_addresses.push_back(card.pci_address);
        kernel_forms.push_back(card.miner.kernel_form());
    }
    auto shared =
        std::make_shared<MinerShared>(config.worker, config.devfee_worker, std::move(labels),
                                      std::move(pci_addresses), std::move(kernel_forms), clock);
    shared->status.note_options(config);
    shared->status.note_pool_address(config.pool_host, config.pool_port);
    return shared;
}

// The banner's card lines show each card's label alone.
std::vector<std::string> banner_labels_of(const std::vector<ReadyCard>& cards) {
    std::vector<std::string> labels;
    for (const ReadyCard& card : cards) labels.push_back(card.label);
    return labels;
}

// --pool-timeout's limit, if it was given.
std::optional<std::chrono::seconds> pool_timeout_of(const MinerConfig& config) {
    if (!config.pool_timeout) return std::nullopt;
    return std::chrono::seconds(*config.pool_timeout);
}

// Pool sessions one after another, for ever, on the main thread.
[[noreturn]] void supervise(MinerShared& shared, const MinerConfig& config) {
    SessionShared session = shared.session();
    run_connection_loop(shared.link, shared.status, [&] {
        return run_session(session, config.pool_host, config.pool_port, MINER_AGENT,
                           pool_timeout_of(config));
    });
    std::abort();  // the loop runs for ever
}

// The threads, then the main thread's own work: pool sessions for ever, or the benchmark's run
// and its report.
int run_workers(const MinerConfig& config, std::vector<ReadyCard>& cards,
                const std::shared_ptr<MinerShared>& shared,
                std::optional<FileDescriptor> api_socket) {
    // Each thread holds only its part; every part keeps the whole alive.
    const std::shared_ptr<MinerStatus> status(shared, &shared->status);
    set_last_line([status](int signal_number) {
        return format_final_summary(status->snapshot(), signal_number);
    });
    auto health = start_health_monitor(status, config.temp_limit);
    if (!health) return fatal(Error{"failed to spawn thread: " + health.error().message});

    auto endpoint = start_status_endpoint(std::move(api_socket), shared->status, config);
    if (!endpoint) return fatal(endpoint.error());

    // A benchmark's cards mine its job, and their finds go to no pool.
    const bool benchmark = config.benchmark_seconds.has_value();
    if (benchmark) give_benchmark_job(shared->job, shared->status);
    const MiningThreadShare share{
        std::shared_ptr<const JobSlot>(shared, &shared->job),
        benchmark ? nullptr : std::shared_ptr<PoolLink>(shared, &shared->link), status};
    const std::chrono::nanoseconds started = shared->status.clock().steady();
    if (auto spawned = start_mining_threads(cards, share, health.value(), config); !spawned) {
        return fatal(spawned.error());
    }
    const std::optional<ServiceNotifier> notifier =
        benchmark ? std::nullopt : ServiceNotifier::from_environment();
    if (auto spawned = start_reporter(status, notifier); !spawned) return fatal(spawned.error());
    if (benchmark) finish_benchmark(shared->status, started, *config.benchmark_seconds);
    if (auto told = start_service_notifier(status, notifier); !told) return fatal(told.error());

    supervise(*shared, config);
}

}  // namespace

int run_program(std::span<const std::string_view> args) {
    // The one clock of the program: the console's, the cards', the status's and through it every
    // thread's.
    const Clock& clock = real_clock();
    set_start_instant(clock);

    auto arguments = read_arguments(args);
    if (const auto* exit = std::get_if<ExitStatus>(&arguments)) return exit->code;
    MinerConfig config = std::get<MinerConfig>(std::move(arguments));
    if (config.list_gpus) return list_adapters();
    // Before the first other thread: the driver's threads too must leave the signals alone.
    if (auto taken = take_stop_signals(); !taken) {
        return fatal(Error{"failed to spawn thread: " + taken.error().message});
    }

    auto api_socket = take_api_port(config);
    if (!api_socket) return fatal(api_socket.error());

    read_build_environment();
    auto cards = open_cards(config.gpu_index, clock);
    if (!cards) return fatal(cards.error());
    return_free_memory();  // what the driver's compiler left free while the cards came up

    if (config.benchmark_seconds) {
        write_stdout(format_benchmark_banner(config, banner_labels_of(cards.value())));
    } else {
        form_worker_names(config);
        write_stdout(format_banner(config, banner_labels_of(cards.value())));
    }

    // One reference for the main thread, one for every worker thread; none is ever released.
    const std::shared_ptr<MinerShared> shared = make_shared_objects(config, cards.value(), clock);
    return run_workers(config, cards.value(), shared, std::move(api_socket).value());
}

}  // namespace vl
