#include "bin/vl-gpu-miner/banner.h"

#include "pool/submit.h"

namespace vl {
namespace {

// The dev-fee share as a whole percentage: one share in every DEVFEE_INTERVAL.
static_assert(100 % DEVFEE_INTERVAL == 0, "the banner states the dev fee as a whole percentage");
constexpr std::uint64_t DEVFEE_PERCENT = 100 / DEVFEE_INTERVAL;

}  // namespace

std::string format_banner(const MinerConfig& config, const std::vector<std::string>& card_labels) {
    const std::string separator(56, '=');
    std::string text = separator + "\n";
    text += "  " + std::string(MINER_AGENT) + "  GPU stratum miner\n";
    text += "  GPUs    : " + std::to_string(card_labels.size()) + " card(s)\n";
    for (std::size_t k = 0; k < card_labels.size(); ++k) {
        text += "     [gpu" + std::to_string(k) + "] " + card_labels[k] + "\n";
    }
    text += "  pool    : " + config.pool_host + ":" + std::to_string(config.pool_port) + "\n";
    text += "  wallet  : " + config.wallet.value_or("") + "\n";
    text += "  worker  : " + config.worker + "\n";
    text += "  dev-fee : " + std::to_string(DEVFEE_PERCENT) + "% (global across all GPUs) -> " +
            config.devfee_worker + "\n";
    text += format_dispatch_line(config);
    text += separator + "\n";
    return text;
}

std::string format_dispatch_line(const MinerConfig& config) {
    if (config.automatic_geometry()) {
        return "  dispatch: automatic, threads x iters measured per GPU\n";
    }
    return "  dispatch: " + std::to_string(config.threads) + " threads x " +
           std::to_string(config.iters) + " iters per GPU\n";
}

}  // namespace vl
