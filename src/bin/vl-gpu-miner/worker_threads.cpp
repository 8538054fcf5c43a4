#include "bin/vl-gpu-miner/worker_threads.h"

#include <string>

#include "base/console.h"
#include "health/health_line.h"
#include "mining/batch_device.h"
#include "mining/card_shape.h"
#include "mining/mining_thread.h"
#include "mining/reporter.h"
#include "mining/spawn.h"
#include "pool/submit.h"

namespace vl {
namespace {

Error spawn_failure(const Error& error) {
    return Error{"failed to spawn thread: " + error.message};
}

std::shared_ptr<BatchDevice> batch_device_for(ReadyCard& card, const TestHooks& hooks) {
    if (fault_hits(hooks.fault, card.position, false)) {
        return std::make_shared<FaultyCard>(std::move(card.miner), *hooks.fault);
    }
    return std::make_shared<GpuBatchDevice>(std::move(card.miner));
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

}  // namespace

Result<void> start_mining_threads(std::vector<ReadyCard>& cards,
                                  const std::shared_ptr<MinerShared>& shared,
                                  const std::shared_ptr<health::HealthMonitor>& health,
                                  const MinerConfig& config, const TestHooks& hooks) {
    for (std::size_t k = 0; k < cards.size(); ++k) {
        MiningThreadArgs args{k, config.threads, config.iters};
        if (config.automatic_geometry()) args.automatic = device_shape_of(cards[k].miner);
        // The gate lives in the monitor, which the thread keeps alive.
        if (health != nullptr) args.pause = &health->gate(k);
        std::shared_ptr<BatchDevice> device = batch_device_for(cards[k], hooks);
        auto started = spawn_detached([device, shared, args, health] {
            const SubmitShare submit = [&link = shared->link, &status = shared->status](
                                           std::uint64_t card, std::uint64_t nonce,
                                           const std::string& job_id, std::uint64_t connection) {
                submit_share(link, status, card, nonce, job_id, connection);
            };
            run_mining_loop(*device, shared->job, shared->status, args, submit);
        });
        if (!started) return spawn_failure(started.error());
    }
    return {};
}

Result<void> start_reporter(const std::shared_ptr<MinerShared>& shared) {
    auto started = spawn_detached([shared] {
        run_reporter(shared->status, [&status = shared->status] { log_health_lines(status); });
    });
    if (!started) return spawn_failure(started.error());
    return {};
}

}  // namespace vl
