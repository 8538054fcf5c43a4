#include "bin/vl-gpu-miner/worker_threads.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "base/console.h"
#include "bin/vl-gpu-miner/build_variant.h"
#include "bin/vl-gpu-miner/exit_status.h"
#include "health/health_line.h"
#include "mining/card_shape.h"
#include "mining/gpu_mining_card.h"
#include "mining/mining_thread.h"
#include "mining/reporter.h"
#include "mining/spawn.h"
#include "pool/submit.h"

namespace vl {
namespace {

Error spawn_failure(const Error& error) {
    return Error{"failed to spawn thread: " + error.message};
}

// The health lines of the cards with readings, after each rate line.
void log_health_lines(const MinerStatus& status) {
    const StatusSnapshot snapshot = status.snapshot();
    std::vector<CardReadings> readings;
    std::vector<double> rates;
    for (const CardSnapshot& card : snapshot.cards) {
        readings.push_back(card.readings);
        rates.push_back(card.rates.last_10s);
    }
    for (const std::string& line : health::format_health_lines(readings, rates)) log_line(line);
}

// With --exit-on-lost-card, the end of the program once a card is lost for good: a new process
// gets a fresh driver state, and a card that is really gone is simply not found at its start.
std::function<void()> lost_card_action(const MinerConfig& config) {
    if (!config.exit_on_lost_card) return {};
    return [] {
        log_last_line("a card is lost for good: ending with status " +
                      std::to_string(EXIT_LOST_CARD) + " (--exit-on-lost-card)");
        // The other threads are still running: no destructors of shared state may run under
        // them, so the process ends at once (every console line is already written whole).
        std::_Exit(EXIT_LOST_CARD);
    };
}

}  // namespace

Result<void> start_mining_threads(std::vector<ReadyCard>& cards, const MiningThreadShare& share,
                                  const std::shared_ptr<health::HealthMonitor>& health,
                                  const MinerConfig& config) {
    const std::function<void()> on_lost = lost_card_action(config);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        MiningThreadArgs args{k, config.threads, config.iters};
        if (config.automatic_geometry()) args.automatic = device_shape_of(cards[k].miner);
        // The gate lives in the monitor, which the thread keeps alive.
        if (health != nullptr) args.pause = &health->gate(k);
        args.recovery = recovery_schedule_for(k);
        args.on_lost = on_lost;
        std::shared_ptr<MiningCard> device = mining_card_for(
            cards[k].position,
            GpuMiningCard(std::move(cards[k].miner), cards[k].identity, cards[k].options));
        auto started = spawn_detached([device, share, args, health] {
            SubmitShare submit = [](std::uint64_t, std::uint64_t, const std::string&,
                                    std::uint64_t) {};
            if (share.link) {
                submit = [&link = *share.link, &status = *share.status](
                             std::uint64_t card, std::uint64_t nonce, const std::string& job_id,
                             std::uint64_t connection) {
                    submit_share(link, status, card, nonce, job_id, connection);
                };
            }
            run_mining_loop(*device, *share.job, *share.status, args, submit);
        });
        if (!started) return spawn_failure(started.error());
    }
    return {};
}

Result<void> start_reporter(const std::shared_ptr<MinerStatus>& status,
                            const std::optional<ServiceNotifier>& notifier) {
    auto started = spawn_detached([status, notifier] {
        run_reporter(*status, [&status = *status, &notifier] {
            log_health_lines(status);
            if (notifier) notifier->status(status.snapshot());
        });
    });
    if (!started) return spawn_failure(started.error());
    return {};
}

Result<void> start_service_notifier(const std::shared_ptr<const MinerStatus>& status,
                                    const std::optional<ServiceNotifier>& notifier) {
    if (!notifier) return {};
    notifier->ready(status->snapshot());
    if (!notifier->watchdog()) return {};
    auto started = spawn_detached([status, notifier] { notifier->run_watchdog(*status); });
    if (!started) return spawn_failure(started.error());
    return {};
}

}  // namespace vl
