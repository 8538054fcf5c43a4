// vl-geometry-model: what the automatic geometry would settle on for the cards of the ISA
// report's model table, against the old fixed default of 4,194,304 x 1. A model and not a
// measurement: each card runs at its modelled rate (card_model.h) with a fixed cost per batch,
// and the real tuner (mining/geometry_tuner.h) is fed the batch times that gives.
//
//   vl-geometry-model [--fixed-us N] [--valu FAMILY=N,...]
//
// --valu gives the nonce loop's VALU per nonce of a family (default: vl-isa-report's figures
// for this kernel with Mesa 22.3.6); --fixed-us the fixed cost of one batch (default 50 us).
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "card_model.h"
#include "mining/geometry_tuner.h"
#include "text_format.h"

namespace {

using vl::bench::fixed;
using vl::bench::with_commas;

constexpr std::uint64_t OLD_DEFAULT_NONCES = 4'194'304;
constexpr int MODEL_BATCHES = 20;

// The nonce loop's VALU per nonce that vl-isa-report gives for the 16-bit-types module in the
// GPU form, Mesa 22.3.6.
const std::map<std::string, double> REPORTED_VALU = {
    {"polaris10", 1976}, {"vega10", 1535}, {"navi10", 1530}, {"navi21", 1530}, {"gfx1100", 1530}};

// Invocations one compute unit holds (SIMDs per CU x wave slots per SIMD x wave width), the
// figure VK_AMD_shader_core_properties gives with the compute units. It only sets the fewest
// threads of a batch, and these cards' batches have far more (64 nonces a thread).
std::uint32_t invocations_per_unit(const std::string& architecture) {
    if (architecture.rfind("GCN", 0) == 0) return 4 * 10 * 64;
    if (architecture == "RDNA3") return 2 * 16 * 32;
    return 2 * 20 * 32;
}

struct Settled {
    vl::Geometry geometry;
    double seconds = 0;
    int batches = 0;  // until the first batch in the band
};

Settled settle(double rate, double fixed_seconds, const vl::DeviceShape& shape) {
    vl::GeometryTuner tuner(shape);
    Settled out;
    for (int i = 0; i < MODEL_BATCHES; ++i) {
        const vl::Geometry g = tuner.next(255);
        const double seconds = fixed_seconds + static_cast<double>(g.nonces()) / rate;
        const bool was_settled = tuner.settled();
        tuner.record({g.nonces(), seconds});
        out.geometry = g;
        out.seconds = seconds;
        if (!was_settled) out.batches = i + 1;
    }
    return out;
}

int usage() {
    std::fprintf(stderr, "usage: vl-geometry-model [--fixed-us N] [--valu FAMILY=N,...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double fixed_us = 50;
    std::map<std::string, double> valu = REPORTED_VALU;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fixed-us" && i + 1 < argc) {
            fixed_us = std::atof(argv[++i]);
            if (!(fixed_us > 0)) return usage();
        } else if (arg == "--valu" && i + 1 < argc) {
            std::istringstream list(argv[++i]);
            for (std::string item; std::getline(list, item, ',');) {
                const auto eq = item.find('=');
                if (eq == std::string::npos) return usage();
                valu[item.substr(0, eq)] = std::atof(item.c_str() + eq + 1);
            }
        } else {
            return usage();
        }
    }
    const double fixed_seconds = fixed_us * 1e-6;
    std::printf("A model, not a measurement: each card at its modelled rate (compute units x %.0f "
                "lanes x boost clock / VALU per nonce), %s us fixed cost per batch; the tuner "
                "fed the batch times that gives. Idle share = fixed cost / batch time.\n\n",
                vl::bench::LANES_PER_COMPUTE_UNIT, fixed(fixed_us, 0).c_str());
    std::printf("| family | card | VALU per nonce | modelled rate | old default 4,194,304 x 1: "
                "batch, idle | automatic: geometry | batch | idle | in the band from batch |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const vl::bench::Family& family : vl::bench::FAMILIES) {
        const auto found = valu.find(std::string(family.radv_names[0]));
        if (found == valu.end() || !(found->second > 0)) continue;
        for (const vl::bench::Card& card : family.cards) {
            const double rate = vl::bench::modelled_rate(card, found->second);
            const double old_batch = static_cast<double>(OLD_DEFAULT_NONCES) / rate;
            const vl::DeviceShape shape = vl::device_shape(
                card.compute_units, invocations_per_unit(std::string(family.architecture)), 0);
            const Settled s = settle(rate, fixed_seconds, shape);
            std::printf("| %s (%s) | %s | %s | %s GH/s | %s ms, %s%% | %s x %u | %s ms | %s%% | "
                        "%d |\n",
                        std::string(family.radv_names[0]).c_str(),
                        std::string(family.architecture).c_str(), std::string(card.name).c_str(),
                        with_commas(static_cast<std::uint64_t>(found->second)).c_str(),
                        fixed(rate / 1e9, 2).c_str(), fixed(old_batch * 1e3, 2).c_str(),
                        fixed(100 * fixed_seconds / (fixed_seconds + old_batch), 1).c_str(),
                        with_commas(s.geometry.threads).c_str(), s.geometry.iters,
                        fixed(s.seconds * 1e3, 1).c_str(),
                        fixed(100 * fixed_seconds / s.seconds, 2).c_str(), s.batches);
        }
    }
    return 0;
}
