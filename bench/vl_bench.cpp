// Measures, in one run on this machine: run_batch throughput at several geometries, the CPU
// ceiling of the BLAKE3 library on all cores, their ratio, and the per-batch overhead of
// run_batch against an empty submission waited for.
#include <blake3.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gpu/adapters.h"
#include "lib/gpu_miner.h"
#include "lib/self_check.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t NEVER_FOUND_ZERO_BITS = 255;
constexpr double MIN_SECONDS_PER_GEOMETRY = 3.0;
constexpr std::size_t CPU_BUFFER_BYTES = 64u << 20;
// BLAKE3 over 64 MiB: 65,536 chunks of 16 block compressions, plus 65,535 parent nodes.
constexpr double COMPRESSIONS_PER_BUFFER = 1'114'111.0;
constexpr double CPU_SECONDS = 4.0;
constexpr int OVERHEAD_BATCHES = 1000;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string cpu_model() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos)
                return line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }
    return "unknown";
}

struct Geometry {
    std::uint32_t threads;
    std::uint32_t iters;
};

// Nonces per second of whole batches (parameter write, dispatch, copy, wait, read-back), with
// a zero_bits no hash reaches so that every batch runs in full.
std::optional<double> batch_rate(vl::GpuMiner& card, Geometry geometry) {
    vl::MiningHeader header;
    for (std::size_t i = 0; i < header.bytes.size(); ++i) {
        header.bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    }
    const std::uint64_t per_batch = std::uint64_t{geometry.threads} * geometry.iters;
    std::uint64_t base = 0;
    if (!card.run_batch(header, NEVER_FOUND_ZERO_BITS, base, geometry.threads, geometry.iters)) {
        return std::nullopt;  // warm-up failed
    }
    base += per_batch;
    std::uint64_t nonces = 0;
    const auto start = Clock::now();
    while (seconds_since(start) < MIN_SECONDS_PER_GEOMETRY) {
        if (!card.run_batch(header, NEVER_FOUND_ZERO_BITS, base, geometry.threads,
                            geometry.iters)) {
            return std::nullopt;
        }
        base += per_batch;
        nonces += per_batch;
    }
    return static_cast<double>(nonces) / seconds_since(start);
}

// BLAKE3 library throughput with one thread per core, each hashing its own 64 MiB buffer with
// its own hasher, as proof-of-work nonces per second (two compressions per nonce).
double cpu_ceiling(unsigned thread_count) {
    std::atomic<std::uint64_t> buffers_hashed{0};
    std::atomic<bool> stop{false};
    std::barrier start_line(static_cast<std::ptrdiff_t>(thread_count) + 1);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < thread_count; ++t) {
        workers.emplace_back([&, t] {
            std::vector<std::uint8_t> buffer(CPU_BUFFER_BYTES);
            for (std::size_t i = 0; i < buffer.size(); ++i) {
                buffer[i] = static_cast<std::uint8_t>(i * 31 + t);
            }
            std::uint8_t out[BLAKE3_OUT_LEN];
            start_line.arrive_and_wait();
            while (!stop.load(std::memory_order_relaxed)) {
                blake3_hasher hasher;
                blake3_hasher_init(&hasher);
                blake3_hasher_update(&hasher, buffer.data(), buffer.size());
                blake3_hasher_finalize(&hasher, out, sizeof out);
                buffers_hashed.fetch_add(1, std::memory_order_relaxed);
            }
        });
    }
    start_line.arrive_and_wait();
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(CPU_SECONDS));
    stop = true;
    for (auto& worker : workers) worker.join();
    // Buffers still in progress at the stop finish after it; count the time they took.
    const double elapsed = seconds_since(start);
    const double compressions =
        static_cast<double>(buffers_hashed.load()) * COMPRESSIONS_PER_BUFFER;
    return compressions / elapsed / 2.0;
}

double median_microseconds(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2] * 1e6;
}

}  // namespace

int main() {
    vl::AdapterInventory inventory = vl::enumerate_adapters();
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < inventory.descriptions.size() && !chosen; ++i) {
        if (vl::adapter_class(inventory.descriptions[i].device_type) ==
            vl::AdapterClass::cpu_software) {
            chosen = i;
        }
    }
    if (!chosen && !inventory.descriptions.empty()) chosen = 0;
    if (!chosen) {
        std::fprintf(stderr, "vl-bench: no Vulkan adapter found\n");
        return 1;
    }
    const vl::AdapterDescription description = inventory.descriptions[*chosen];
    auto opened = vl::GpuMiner::open(std::move(*inventory.take(*chosen)));
    if (!opened) {
        std::fprintf(stderr, "vl-bench: %s\n", opened.error().message.c_str());
        return 1;
    }
    vl::GpuMiner& card = opened.value();
    if (auto checked = vl::self_check(card); !checked) {
        std::fprintf(stderr, "vl-bench: %s\n", checked.error().message.c_str());
        return 1;
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());

    std::printf("CPU        : %s, %u logical CPUs\n", cpu_model().c_str(), cores);
    std::printf("Vulkan     : %s, type=%s\n", description.adapter_name.c_str(),
                std::string(vl::device_type_name(description.device_type)).c_str());

    const Geometry geometries[] = {{4'194'304, 1}, {1'048'576, 8}, {262'144, 64}, {65'536, 256}};
    std::vector<std::pair<Geometry, double>> rates;
    for (const Geometry& geometry : geometries) {
        const auto rate = batch_rate(card, geometry);
        if (!rate) {
            std::fprintf(stderr, "vl-bench: a batch failed\n");
            return 1;
        }
        rates.emplace_back(geometry, *rate);
    }

    const double ceiling = cpu_ceiling(cores);
    std::printf(
        "CPU ceiling: %.1f M nonces/s (BLAKE3 library, 64 MiB per hash, %u threads, "
        "2 compressions per nonce)\n",
        ceiling / 1e6, cores);
    for (const auto& [geometry, rate] : rates) {
        std::printf("run_batch  : %9u threads x %3u iters: %6.1f MH/s = %.2f of the CPU ceiling\n",
                    geometry.threads, geometry.iters, rate / 1e6, rate / ceiling);
    }

    // Interleaved, so that both see the same machine load.
    vl::MiningHeader header;
    std::vector<double> empty_seconds;
    std::vector<double> batch_seconds;
    for (int i = 0; i < OVERHEAD_BATCHES; ++i) {
        auto start = Clock::now();
        if (!card.run_empty()) return 1;
        empty_seconds.push_back(seconds_since(start));
        start = Clock::now();
        if (!card.run_batch(header, NEVER_FOUND_ZERO_BITS, 0, 0, 1)) return 1;
        batch_seconds.push_back(seconds_since(start));
    }
    const double empty_p50 = median_microseconds(empty_seconds);
    const double batch_p50 = median_microseconds(batch_seconds);
    std::printf(
        "overhead   : run_batch with 0 threads p50 %.1f us, empty submit+wait p50 %.1f us "
        "(%d each): %.2fx\n",
        batch_p50, empty_p50, OVERHEAD_BATCHES, batch_p50 / empty_p50);
    return 0;
}
