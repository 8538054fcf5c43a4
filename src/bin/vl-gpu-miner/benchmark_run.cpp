#include "bin/vl-gpu-miner/benchmark_run.h"

#include <cstdlib>
#include <random>

#include "base/console.h"
#include "bin/vl-gpu-miner/banner.h"
#include "bin/vl-gpu-miner/exit_status.h"
#include "mining/benchmark.h"

namespace vl {

std::string format_benchmark_banner(const MinerConfig& config,
                                    const std::vector<std::string>& card_labels) {
    const std::string separator(56, '=');
    std::string text = separator + "\n";
    text += "  " + std::string(MINER_AGENT) + "  benchmark\n";
    text += "  GPUs    : " + std::to_string(card_labels.size()) + " card(s)\n";
    for (std::size_t k = 0; k < card_labels.size(); ++k) {
        text += "     [gpu" + std::to_string(k) + "] " + card_labels[k] + "\n";
    }
    text += "  run     : " + std::to_string(config.benchmark_seconds.value_or(0)) +
            " s on a job of the miner's own, share target of " +
            std::to_string(BENCHMARK_ZERO_BITS) + " zero bits; no pool\n";
    text += format_dispatch_line(config);
    text += separator + "\n";
    return text;
}

void give_benchmark_job(JobSlot& jobs, MinerStatus& status) {
    const PoolJob job = benchmark_job(std::random_device{}());
    jobs.replace_job(job);
    status.note_job(job.job_id, std::nullopt, job.zero_bits);
}

void finish_benchmark(const MinerStatus& status, std::chrono::nanoseconds started,
                      unsigned seconds) {
    const BenchmarkFigures figures = measure_benchmark(status, started, seconds);
    const std::vector<std::string> lines = benchmark_report(figures);
    const bool mined = some_card_mined(figures);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) log_line("benchmark: " + lines[i]);
    if (!mined) log_line("benchmark: " + lines.back());
    log_last_line(mined ? "benchmark: " + lines.back()
                        : "benchmark: no card could mine: ending with status " +
                              std::to_string(EXIT_FATAL));
    std::_Exit(mined ? 0 : EXIT_FATAL);
}

}  // namespace vl
