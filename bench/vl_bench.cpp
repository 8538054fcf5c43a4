// vl-bench: how well the miner turns this machine's time into hashes, from one run. Prints one
// table: the kernel's rate through run_batch at the default geometry and at more nonces per
// invocation, the CPU ceiling of the BLAKE3 library on all cores, their ratios, the host's
// per-batch overhead against the driver's floor, and the job-switch latency of the real mining
// loop at the default geometry and at the automatic one, and the mining loop's rate with the
// automatic geometry against fixed ones. It reports figures and never fails because a goal is
// missed.
//
//   vl-bench [--rounds N] [--switches N] [--loop-rounds N] [--loop-only]
//   vl-bench --csv FILE [--rounds N]
//
// --loop-only measures only the mining loop's rows (5 and 8).
//
// Rates are the best of N interleaved rounds (default 3): on a shared machine other work only
// ever slows a round down, so the best round is the closest to what the machine can do.
//
// With --csv the benchmark instead sweeps the dispatch geometry, threads x iters over a grid
// (batches of at most 2^26 nonces), and writes the rate of each geometry to FILE as CSV for
// bench/plot-geometry.sh; it prints the best geometries.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch_rate.h"
#include "cpu_ceiling.h"
#include "gpu/adapters.h"
#include "job_switch.h"
#include "lib/gpu_miner.h"
#include "lib/self_check.h"
#include "loop_rate.h"
#include "machine.h"
#include "mining/card_shape.h"
#include "text_format.h"

namespace {

using vl::bench::fixed;
using vl::bench::with_commas;

using Clock = std::chrono::steady_clock;
using vl::bench::Geometry;

constexpr std::uint32_t NEVER_FOUND_ZERO_BITS = 255;
constexpr double SECONDS_PER_GEOMETRY = 1.5;
constexpr double CPU_SECONDS = 2.0;
constexpr int OVERHEAD_BATCHES = 1000;

// Goals of the table.
constexpr double DEFAULT_RATIO_GOAL = 0.25;
constexpr double BEST_RATIO_GOAL = 0.55;
constexpr double OVERHEAD_GOAL = 1.5;
constexpr double SWITCH_GOAL = 1.1;

// The default geometry first; the others keep its 4,194,304 nonces per batch.
constexpr Geometry GEOMETRIES[] = {{4'194'304, 1}, {524'288, 8}, {65'536, 64}, {16'384, 256}};

// Row 8: the mining loop with the automatic geometry against these fixed ones (the default,
// then the best of the lavapipe sweep), rounds interleaved.
constexpr Geometry LOOP_FIXED[] = {{4'194'304, 1}, {65'536, 64}, {16'384, 256}, {65'536, 256}};
constexpr double LOOP_WARM_UP_SECONDS = 1.0;
constexpr double LOOP_SECONDS = 2.5;
constexpr double LOOP_GOAL = 0.95;

// The grid of the --csv sweep.
const std::vector<std::uint32_t> SWEEP_THREADS = {16'384, 65'536, 262'144, 1'048'576, 4'194'304};
const std::vector<std::uint32_t> SWEEP_ITERS = {1, 2, 4, 8, 16, 32, 64, 128, 256};
constexpr std::uint64_t SWEEP_MAX_NONCES = std::uint64_t{1} << 26;
constexpr double SWEEP_SECONDS_EACH = 1.0;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Nearest-rank percentile (p in 0..1) of the samples.
double percentile(std::vector<double> samples, double p) {
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

std::string met(bool ok) {
    return ok ? "met" : "NOT met";
}

void row(const std::string& number, const std::string& figure, const std::string& value,
         const std::string& goal = "", const std::string& verdict = "") {
    std::printf("| %s | %s | %s | %s | %s |\n", number.c_str(), figure.c_str(), value.c_str(),
                goal.c_str(), verdict.c_str());
}

int usage() {
    std::fprintf(stderr,
                 "usage: vl-bench [--rounds N] [--switches N] [--loop-rounds N] [--loop-only]\n"
                 "       vl-bench --csv FILE [--rounds N]\n");
    return 2;
}

vl::MiningThreadArgs fixed_args(Geometry geometry) {
    return vl::MiningThreadArgs{0, geometry.threads, geometry.iters};
}

// The mining thread's arguments when the user gives no geometry, as start-up makes them.
vl::MiningThreadArgs automatic_args(const vl::GpuMiner& card) {
    vl::MiningThreadArgs args;
    args.automatic = vl::device_shape_of(card);
    return args;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string geometry_text(std::uint32_t threads, std::uint32_t iters) {
    return with_commas(threads) + " x " + std::to_string(iters);
}

void switch_row(const std::string& what, const vl::bench::JobSwitchLatency& switched) {
    const auto& latencies = switched.in_batches;
    const double batch = switched.batch_seconds;
    if (latencies.empty()) {
        row("5", "job-switch latency, " + what, "not measured",
            "<= " + fixed(SWITCH_GOAL, 1) + "x");
        return;
    }
    const double p50 = percentile(latencies, 0.5);
    const double p99 = percentile(latencies, 0.99);
    row("5",
        "job-switch latency, " + what +
            ", store to the first batch on the new job, in durations of the batch running at "
            "the store, p50 / p99 of " +
            std::to_string(latencies.size()) + " (median batch " + fixed(batch * 1e3, 1) + " ms)",
        fixed(p50, 2) + "x / " + fixed(p99, 2) + "x of a batch = " + fixed(p50 * batch * 1e3, 0) +
            " / " + fixed(p99 * batch * 1e3, 0) + " ms",
        "<= " + fixed(SWITCH_GOAL, 1) + "x", met(p50 <= SWITCH_GOAL && p99 <= SWITCH_GOAL));
}

// Row 5 at the default and at the automatic geometry; false when a batch failed.
bool job_switch_rows(vl::GpuMiner& card, int switches) {
    std::fprintf(stderr, "vl-bench: job-switch latency, %d switches, default geometry\n", switches);
    const auto standard =
        vl::bench::measure_job_switches(card, fixed_args(GEOMETRIES[0]), switches);
    if (!standard) {
        std::fprintf(stderr, "vl-bench: %s\n", standard.error().message.c_str());
        return false;
    }
    std::fprintf(stderr, "vl-bench: job-switch latency, %d switches, automatic geometry\n",
                 switches);
    const auto automatic = vl::bench::measure_job_switches(card, automatic_args(card), switches);
    if (!automatic) {
        std::fprintf(stderr, "vl-bench: %s\n", automatic.error().message.c_str());
        return false;
    }
    switch_row("default geometry", standard.value());
    switch_row("automatic geometry", automatic.value());
    return true;
}

// The rates of row 8's runs, by round: the automatic geometry's, each fixed geometry's, and per
// round the ratio of the automatic runs to the fixed ones paired with them.
struct LoopRuns {
    std::vector<std::vector<double>> fixed_rates =
        std::vector<std::vector<double>>(std::size(LOOP_FIXED));
    std::vector<std::vector<double>> ratios =
        std::vector<std::vector<double>>(std::size(LOOP_FIXED));
    std::vector<double> automatic_rates;
    vl::bench::LoopRate last_automatic;
};

// One round: every fixed geometry paired with automatic runs in the order automatic, fixed,
// fixed, automatic (a steady drift of the machine's load cancels). False when a run failed.
bool loop_round(vl::GpuMiner& card, LoopRuns& runs) {
    for (std::size_t g = 0; g < std::size(LOOP_FIXED); ++g) {
        double automatic = 0;
        double fixed_total = 0;
        for (const bool is_automatic : {true, false, false, true}) {
            const auto rate = vl::bench::loop_rate(
                card, is_automatic ? automatic_args(card) : fixed_args(LOOP_FIXED[g]),
                LOOP_WARM_UP_SECONDS, LOOP_SECONDS);
            if (!rate) {
                std::fprintf(stderr, "vl-bench: the mining loop failed or finished no batch\n");
                return false;
            }
            if (is_automatic) {
                automatic += rate->rate;
                runs.automatic_rates.push_back(rate->rate);
                runs.last_automatic = *rate;
            } else {
                fixed_total += rate->rate;
                runs.fixed_rates[g].push_back(rate->rate);
            }
        }
        runs.ratios[g].push_back(automatic / fixed_total);
    }
    return true;
}

std::string rates_text(const std::vector<double>& rates) {
    return fixed(median(rates) / 1e6, 1) + " / " +
           fixed(*std::max_element(rates.begin(), rates.end()) / 1e6, 1) + " MH/s";
}

std::string ratio_text(const std::vector<double>& r) {
    return fixed(median(r), 2) + " (" + fixed(*std::min_element(r.begin(), r.end()), 2) + " .. " +
           fixed(*std::max_element(r.begin(), r.end()), 2) + ")";
}

// Row 8's lines: the automatic geometry's rate, each fixed one's, and the ratios, the goal on
// the best fixed geometry (the one with the highest median rate).
void print_loop_rows(const LoopRuns& runs) {
    const vl::bench::LoopRate& last = runs.last_automatic;
    row("8",
        "mining loop, automatic geometry (last settled on " +
            geometry_text(last.threads, last.iters) + ", median batch " +
            fixed(last.batch_seconds * 1e3, 1) + " ms), median / best of " +
            std::to_string(runs.automatic_rates.size()) + " runs",
        rates_text(runs.automatic_rates));
    std::size_t best = 1;
    for (std::size_t g = 1; g < std::size(LOOP_FIXED); ++g) {
        if (median(runs.fixed_rates[g]) > median(runs.fixed_rates[best])) best = g;
    }
    for (std::size_t g = 0; g < std::size(LOOP_FIXED); ++g) {
        const std::string name = geometry_text(LOOP_FIXED[g].threads, LOOP_FIXED[g].iters);
        row("8",
            "mining loop, fixed " + name + (g == 0 ? " (the old default)" : "") +
                ", median / best of " + std::to_string(runs.fixed_rates[g].size()) + " runs",
            rates_text(runs.fixed_rates[g]));
        const bool goal = g == best;
        row("8",
            "automatic / fixed " + name + (goal ? " (the best fixed)" : "") +
                ", paired runs, median of " + std::to_string(runs.ratios[g].size()) +
                " rounds (min .. max)",
            ratio_text(runs.ratios[g]), goal ? ">= " + fixed(LOOP_GOAL, 2) : "",
            goal ? met(median(runs.ratios[g]) >= LOOP_GOAL) : "");
    }
}

// Row 8: the mining loop with the automatic geometry against each fixed one. The machine's load
// moves from second to second, so each round gives one ratio per fixed geometry from paired
// runs; the row gives the median of the rounds' ratios.
bool loop_rows(vl::GpuMiner& card, int rounds) {
    LoopRuns runs;
    for (int round = 1; round <= rounds; ++round) {
        std::fprintf(stderr, "vl-bench: mining loop round %d of %d\n", round, rounds);
        if (!loop_round(card, runs)) return false;
    }
    print_loop_rows(runs);
    return true;
}

// The --csv sweep: one line per geometry, the best first on standard output.
int sweep_to_csv(vl::GpuMiner& card, const vl::AdapterDescription& description,
                 const std::string& path, int rounds) {
    const auto points = vl::bench::sweep_geometries(card, SWEEP_THREADS, SWEEP_ITERS,
                                                    SWEEP_MAX_NONCES, rounds, SWEEP_SECONDS_EACH);
    if (!points) {
        std::fprintf(stderr, "vl-bench: a batch failed\n");
        return 1;
    }
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) {
        std::fprintf(stderr, "vl-bench: cannot write %s\n", path.c_str());
        return 1;
    }
    std::fprintf(out, "# device: %s; CPU: %s; best of %d rounds\n",
                 description.adapter_name.c_str(), vl::bench::describe_cpu().c_str(), rounds);
    std::fprintf(out, "threads,iters,nonces_per_batch,mhs\n");
    for (const auto& point : *points) {
        std::fprintf(out, "%u,%u,%llu,%.2f\n", point.geometry.threads, point.geometry.iters,
                     static_cast<unsigned long long>(std::uint64_t{point.geometry.threads} *
                                                     point.geometry.iters),
                     point.rate / 1e6);
    }
    if (std::fclose(out) != 0) {
        std::fprintf(stderr, "vl-bench: cannot write %s\n", path.c_str());
        return 1;
    }
    auto ranked = *points;
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.rate > b.rate; });
    std::printf("Vulkan device: %s; sweep written to %s\n", description.adapter_name.c_str(),
                path.c_str());
    std::printf("| threads x iters | MH/s |\n|---|---|\n");
    for (std::size_t k = 0; k < ranked.size() && k < 5; ++k) {
        std::printf("| %s x %u | %s |\n", with_commas(ranked[k].geometry.threads).c_str(),
                    ranked[k].geometry.iters, fixed(ranked[k].rate / 1e6, 1).c_str());
    }
    return 0;
}

// What the command line asks for.
struct Options {
    int rounds = 3;
    int switches = 50;
    int loop_rounds = 5;
    bool loop_only = false;
    std::string csv_path;
};

std::optional<Options> read_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--rounds" || arg == "--switches" || arg == "--loop-rounds") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            if (value < 1 || value > 1000) return std::nullopt;
            (arg == "--rounds"     ? options.rounds
             : arg == "--switches" ? options.switches
                                   : options.loop_rounds) = value;
        } else if (arg == "--loop-only") {
            options.loop_only = true;
        } else if (arg == "--csv" && i + 1 < argc) {
            options.csv_path = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The card measured: the software adapter if there is one (the figures are about this machine's
// CPU), else the first, opened and checked.
struct MeasuredCard {
    vl::AdapterDescription description;
    vl::GpuMiner card;
};

std::optional<MeasuredCard> open_measured_card() {
    vl::AdapterInventory inventory = vl::enumerate_adapters();
    std::optional<std::size_t> chosen;
    if (!inventory.cpu_software.empty()) chosen = inventory.cpu_software.front();
    if (!chosen && !inventory.descriptions.empty()) chosen = 0;
    if (!chosen) {
        std::fprintf(stderr, "vl-bench: no Vulkan adapter found; nothing to measure\n");
        return std::nullopt;
    }
    const vl::AdapterDescription description = inventory.descriptions[*chosen];
    auto opened = vl::GpuMiner::open(std::move(*inventory.take(*chosen)));
    if (!opened) {
        std::fprintf(stderr, "vl-bench: %s\n", opened.error().message.c_str());
        return std::nullopt;
    }
    if (auto checked = vl::self_check(opened.value()); !checked) {
        std::fprintf(stderr, "vl-bench: %s\n", checked.error().message.c_str());
        return std::nullopt;
    }
    return MeasuredCard{description, std::move(opened).value()};
}

void print_table_head(const vl::AdapterDescription& description) {
    std::printf("CPU: %s\n", vl::bench::describe_cpu().c_str());
    std::printf("Vulkan device: %s (type %s)\n", description.adapter_name.c_str(),
                std::string(vl::device_type_name(description.device_type)).c_str());
    std::printf("\n| # | figure | measured | goal | |\n|---|---|---|---|---|\n");
}

// Rows 1 to 3 measured: each geometry's best kernel rate and the CPU ceiling, interleaved round
// by round so that both see the same machine.
struct KernelRates {
    std::vector<double> best_rate = std::vector<double>(std::size(GEOMETRIES), 0.0);
    double ceiling = 0.0;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
};

std::optional<KernelRates> measure_kernel_rates(vl::GpuMiner& card, int rounds) {
    KernelRates rates;
    std::uint64_t base = 0;  // where the next batch starts, across every round
    for (int round = 1; round <= rounds; ++round) {
        std::fprintf(stderr, "vl-bench: round %d of %d: kernel rates, CPU ceiling\n", round,
                     rounds);
        rates.ceiling = std::max(rates.ceiling, vl::bench::cpu_ceiling(rates.cores, CPU_SECONDS));
        for (std::size_t g = 0; g < std::size(GEOMETRIES); ++g) {
            const auto rate =
                vl::bench::batch_rate(card, GEOMETRIES[g], base, SECONDS_PER_GEOMETRY);
            if (!rate) {
                std::fprintf(stderr, "vl-bench: a batch failed\n");
                return std::nullopt;
            }
            rates.best_rate[g] = std::max(rates.best_rate[g], *rate);
        }
    }
    return rates;
}

void print_kernel_rows(const KernelRates& rates) {
    const std::vector<double>& best_rate = rates.best_rate;
    const std::size_t best = static_cast<std::size_t>(
        std::max_element(best_rate.begin(), best_rate.end()) - best_rate.begin());
    for (std::size_t g = 0; g < std::size(GEOMETRIES); ++g) {
        row("1",
            "kernel through run_batch, " + with_commas(GEOMETRIES[g].threads) + " threads x " +
                std::to_string(GEOMETRIES[g].iters) + (g == 0 ? " iter (default)" : " iters"),
            fixed(best_rate[g] / 1e6, 1) + " MH/s");
    }
    row("2",
        "CPU ceiling: BLAKE3 library, " + std::to_string(rates.cores) +
            " threads x 64 MiB, compressions/s / 2",
        fixed(rates.ceiling / 1e6, 1) + " M nonces/s");
    const double default_ratio = best_rate[0] / rates.ceiling;
    const double best_ratio = best_rate[best] / rates.ceiling;
    row("3", "ratio 1/2 at the default geometry", fixed(default_ratio, 2),
        ">= " + fixed(DEFAULT_RATIO_GOAL, 2), met(default_ratio >= DEFAULT_RATIO_GOAL));
    row("3",
        "ratio 1/2 at the best geometry (" + with_commas(GEOMETRIES[best].threads) + " x " +
            std::to_string(GEOMETRIES[best].iters) + ")",
        fixed(best_ratio, 2), ">= " + fixed(BEST_RATIO_GOAL, 2),
        met(best_ratio >= BEST_RATIO_GOAL));
}

// Row 4 measured: run_batch with no threads against an empty submission, interleaved; the
// median of each, in seconds. None when a batch failed.
std::optional<std::pair<double, double>> measure_overhead(vl::GpuMiner& card) {
    std::fprintf(stderr, "vl-bench: per-batch overhead, %d batches\n", OVERHEAD_BATCHES);
    std::vector<double> empty_seconds;
    std::vector<double> batch_seconds;
    const vl::MiningHeader zero_header;
    for (int i = 0; i < OVERHEAD_BATCHES; ++i) {
        auto start = Clock::now();
        if (!card.run_empty()) return std::nullopt;
        empty_seconds.push_back(seconds_since(start));
        start = Clock::now();
        if (!card.run_batch(zero_header, NEVER_FOUND_ZERO_BITS, 0, 0, 1)) return std::nullopt;
        batch_seconds.push_back(seconds_since(start));
    }
    return std::pair(percentile(batch_seconds, 0.5), percentile(empty_seconds, 0.5));
}

void print_overhead_row(double batch_p50, double floor_p50) {
    const double overhead = batch_p50 / floor_p50;
    row("4",
        "per-batch overhead: run_batch with 0 threads p50 / empty submit+wait p50 (" +
            with_commas(OVERHEAD_BATCHES) + " each)",
        fixed(batch_p50 * 1e6, 1) + " us / " + fixed(floor_p50 * 1e6, 1) +
            " us = " + fixed(overhead, 2) + "x",
        "<= " + fixed(OVERHEAD_GOAL, 1) + "x", met(overhead <= OVERHEAD_GOAL));
}

// The whole table: rows 1 to 4 measured first, then printed, then the mining loop's rows.
int full_table(vl::GpuMiner& card, const vl::AdapterDescription& description,
               const Options& options) {
    const auto rates = measure_kernel_rates(card, options.rounds);
    if (!rates) return 1;
    const auto overhead = measure_overhead(card);
    if (!overhead) return 1;
    print_table_head(description);
    print_kernel_rows(*rates);
    print_overhead_row(overhead->first, overhead->second);
    std::fflush(stdout);
    if (!job_switch_rows(card, options.switches)) return 1;
    row("6", "effective / reported rate against the pool simulator", "bench/effective-rate.sh",
        "0.9..1.1");
    row("7", "peak resident set and its growth over 10 minutes", "bench/memory.sh", "no growth");
    std::fflush(stdout);
    return loop_rows(card, options.loop_rounds) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = read_options(argc, argv);
    if (!options) return usage();
    std::optional<MeasuredCard> measured = open_measured_card();
    if (!measured) return 1;
    vl::GpuMiner& card = measured->card;
    if (!options->csv_path.empty()) {
        return sweep_to_csv(card, measured->description, options->csv_path, options->rounds);
    }
    if (!options->loop_only) return full_table(card, measured->description, *options);
    print_table_head(measured->description);
    std::fflush(stdout);
    if (!job_switch_rows(card, options->switches)) return 1;
    std::fflush(stdout);
    return loop_rows(card, options->loop_rounds) ? 0 : 1;
}
