// vl-kernel-ab: compares builds of the proof-of-work kernel side by side on the same software
// adapter, in one process, rounds interleaved so that every variant sees the same machine load.
//
//   vl-kernel-ab [--threads N] [--iters N] [--seconds S] [--rounds R] [--zero-bits Z]
//                [--gpu-form] [--no-check] A.spv B.spv ...
//
// The files are built as the miner builds its kernel: the mining pipeline and the self-check
// pipeline (specialization constant 0 false and true), in the software rasteriser's form
// (constant 1 false) unless --gpu-form asks for the GPU's; shaderInt16 is enabled, so that
// builds with 16-bit integer types run too.
//
// With --zero-bits the timed batches search for real (Z leading zero bits) and each variant also
// reports how many batches found a nonce and where in the batch the recorded nonce lay.
//
// Before timing, every variant must give the same result blocks as the first one for a set of
// single-invocation searches (deterministic) and self-check hashes; a variant that differs is
// reported and left out (--no-check skips this, to time variants that are only experiments). Rates
// are medians over the rounds, relative to the first file.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gpu/adapters.h"
#include "gpu/kernel_device.h"
#include "lib/gpu_miner.h"
#include "lib/kernel_params.h"
#include "spirv_file.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Variant {
    std::string path;
    std::vector<std::uint32_t> spirv;
    std::optional<vl::gpu::KernelDevice> device;
    std::vector<double> rates;
    std::uint64_t batches = 0;
    std::uint64_t finds = 0;
    double offset_sum = 0;  // recorded nonce minus batch start, over the finds
    double seconds = 0;
};

std::optional<vl::gpu::KernelDevice> open_software_device(std::span<const std::uint32_t> spirv,
                                                          bool gpu_form) {
    vl::AdapterInventory inventory = vl::enumerate_adapters();
    if (inventory.cpu_software.empty()) return std::nullopt;
    // The miner's own pipelines and buffers, with the kernel under test in both modules.
    vl::gpu::KernelSetup setup = vl::GpuMiner::kernel_setup(gpu_form);
    setup.device_label = "kernel-ab";
    setup.spirv = spirv;
    setup.spirv_int16 = spirv;
    setup.spirv_wide_rotations = spirv;
    setup.spirv_multiply_adds = spirv;
    auto device =
        vl::gpu::KernelDevice::open(std::move(*inventory.take(inventory.cpu_software[0])), setup);
    if (!device) {
        std::fprintf(stderr, "vl-kernel-ab: %s\n", device.error().message.c_str());
        return std::nullopt;
    }
    return std::move(device).value();
}

vl::MiningHeader seeded_header(std::uint32_t seed) {
    vl::MiningHeader header;
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& byte : header.bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = static_cast<std::uint8_t>(x);
    }
    return header;
}

std::optional<vl::ResultBlock> run(vl::gpu::KernelDevice& device, const vl::ParamsBlock& params,
                                   std::uint32_t threads) {
    const std::size_t pipeline = vl::params_zero_bits(params) == vl::SELF_CHECK_ZERO_BITS ? 1 : 0;
    vl::ResultBlock result{};
    if (!device.run(pipeline, params, vl::workgroup_count(threads), result)) return std::nullopt;
    return result;
}

// Deterministic probes: one invocation searching up to `iters` nonces, and self-check hashes.
std::vector<vl::ParamsBlock> probes() {
    std::vector<vl::ParamsBlock> out;
    const std::uint64_t bases[] = {0, 0xFFFF'FFF0ull, 0xFFFF'FFFF'FFFF'FFF8ull,
                                   0x1234'5678'9ABCull};
    std::uint32_t seed = 1;
    for (const std::uint64_t base : bases) {
        for (const std::uint32_t zero_bits : {0u, 1u, 5u, 8u, 9u, 11u, 256u, 257u}) {
            out.push_back(vl::make_params(seeded_header(seed++), zero_bits, base, 1, 3000));
        }
        out.push_back(
            vl::make_params(seeded_header(seed++), vl::SELF_CHECK_ZERO_BITS, base, 300, 1));
    }
    return out;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct AbOptions {
    std::uint32_t threads = 4'194'304;
    std::uint32_t iters = 1;
    double seconds = 2.0;
    int rounds = 5;
    std::uint32_t zero_bits = 255;
    bool check = true;
    bool gpu_form = false;
    std::vector<Variant> variants;
};

// The options, or none after the usage line.
std::optional<AbOptions> parse_options(int argc, char** argv) {
    AbOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--threads" && has_value) {
            o.threads = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--iters" && has_value) {
            o.iters = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--seconds" && has_value) {
            o.seconds = std::strtod(argv[++i], nullptr);
        } else if (arg == "--rounds" && has_value) {
            o.rounds = std::atoi(argv[++i]);
        } else if (arg == "--no-check") {
            o.check = false;
        } else if (arg == "--gpu-form") {
            o.gpu_form = true;
        } else if (arg == "--zero-bits" && has_value) {
            o.zero_bits = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!arg.empty() && arg[0] != '-') {
            o.variants.push_back(Variant{arg, {}, std::nullopt, {}});
        } else {
            std::fprintf(stderr,
                         "usage: vl-kernel-ab [--threads N] [--iters N] [--seconds S] "
                         "[--rounds R] [--zero-bits Z] [--gpu-form] [--no-check] A.spv B.spv "
                         "...\n");
            return std::nullopt;
        }
    }
    if (o.variants.empty() || o.rounds < 1) return std::nullopt;
    return o;
}

bool open_variants(AbOptions& o) {
    for (Variant& v : o.variants) {
        auto words = vl::bench::read_spirv(v.path);
        if (!words) {
            std::fprintf(stderr, "vl-kernel-ab: cannot read %s\n", v.path.c_str());
            return false;
        }
        v.spirv = std::move(*words);
        v.device = open_software_device(v.spirv, o.gpu_form);
        if (!v.device) return false;
    }
    return true;
}

// Same results as the first variant, or the variant is left out.
void leave_out_different(std::vector<Variant>& variants) {
    const std::vector<vl::ParamsBlock> blocks = probes();
    std::vector<std::optional<vl::ResultBlock>> reference;
    for (const auto& block : blocks) reference.push_back(run(*variants[0].device, block, 1));
    for (std::size_t k = 1; k < variants.size(); ++k) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const std::uint32_t t =
                vl::params_zero_bits(blocks[b]) == vl::SELF_CHECK_ZERO_BITS ? 300 : 1;
            if (run(*variants[k].device, blocks[b], t) != reference[b]) {
                std::printf("%s: DIFFERENT result for probe %zu; left out\n",
                            variants[k].path.c_str(), b);
                variants[k].device.reset();
                break;
            }
        }
    }
}

// One round of one variant: batches for the options' seconds; false when a batch failed.
bool time_variant(const AbOptions& o, Variant& v, std::uint64_t& base) {
    const vl::MiningHeader header = seeded_header(99);
    const std::uint64_t per_batch = std::uint64_t{o.threads} * o.iters;
    const auto block = [&] {
        return vl::make_params(header, o.zero_bits, base, o.threads, o.iters);
    };
    run(*v.device, block(), o.threads);  // warm
    std::uint64_t nonces = 0;
    const auto start = Clock::now();
    double elapsed = 0;
    while (elapsed < o.seconds) {
        base += per_batch;
        const auto result = run(*v.device, block(), o.threads);
        if (!result) return false;
        const vl::BatchOutcome outcome = vl::read_outcome(*result);
        ++v.batches;
        if (outcome.found) {
            ++v.finds;
            v.offset_sum += static_cast<double>(outcome.nonce - base);
        }
        nonces += per_batch;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    v.seconds += elapsed;
    v.rates.push_back(static_cast<double>(nonces) / elapsed / 1e6);
    return true;
}

void print_results(const AbOptions& o) {
    const std::vector<Variant>& variants = o.variants;
    const double reference_rate = variants[0].rates.empty() ? 0 : median(variants[0].rates);
    for (const Variant& v : variants) {
        if (v.rates.empty()) continue;
        const double m = median(v.rates);
        const double best = *std::max_element(v.rates.begin(), v.rates.end());
        std::printf("%-28s median %7.2f MH/s %.3fx  best %7.2f MH/s %.3fx  [", v.path.c_str(), m,
                    m / reference_rate, best,
                    best / *std::max_element(variants[0].rates.begin(), variants[0].rates.end()));
        for (const double rate : v.rates) std::printf(" %.1f", rate);
        std::printf(" ]\n");
        if (o.zero_bits != 255 && v.batches > 0) {
            std::printf("    %llu batches, %.1f ms each, %llu finds, mean find offset %.0f\n",
                        static_cast<unsigned long long>(v.batches),
                        v.seconds / static_cast<double>(v.batches) * 1e3,
                        static_cast<unsigned long long>(v.finds),
                        v.finds > 0 ? v.offset_sum / static_cast<double>(v.finds) : 0.0);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parse_options(argc, argv);
    if (!options) return 2;
    if (!open_variants(*options)) return 1;
    if (options->check) leave_out_different(options->variants);
    std::uint64_t base = 0;
    for (int r = 0; r < options->rounds; ++r) {
        for (Variant& v : options->variants) {
            if (v.device && !time_variant(*options, v, base)) return 1;
        }
    }
    print_results(*options);
    return 0;
}
