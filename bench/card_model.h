#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The inputs of the ISA report's rate model: AMD's public figures for two cards of each GPU
// family that Mesa's RADV can stand in for without hardware (RADV_FORCE_FAMILY).
namespace vl::bench {

struct Card {
    std::string_view name;
    std::uint32_t compute_units;
    std::uint32_t boost_mhz;  // the vendor's boost clock
};

struct Family {
    std::string_view architecture;
    // The names RADV_FORCE_FAMILY takes for it, tried in order: Mesa releases name some
    // families differently (RDNA3 is gfx1100 in Mesa 22.3, navi31 in Mesa 25). The second may
    // be empty.
    std::array<std::string_view, 2> radv_names;
    std::array<Card, 2> cards;
};

inline constexpr std::array<Family, 7> FAMILIES = {{
    {"GCN4", {"polaris10", ""}, {{{"RX 580", 36, 1340}, {"RX 570", 32, 1244}}}},
    {"GCN5", {"vega10", ""}, {{{"RX Vega 64", 64, 1546}, {"RX Vega 56", 56, 1471}}}},
    {"RDNA1", {"navi10", ""}, {{{"RX 5700 XT", 40, 1905}, {"RX 5700", 36, 1725}}}},
    {"RDNA2", {"navi21", ""}, {{{"RX 6900 XT", 80, 2250}, {"RX 6800 XT", 72, 2250}}}},
    {"RDNA3", {"gfx1100", "navi31"}, {{{"RX 7900 XTX", 96, 2500}, {"RX 7900 XT", 84, 2400}}}},
    {"RDNA3.5", {"gfx1150", ""}, {{{"Radeon 890M", 16, 2900}, {"Radeon 880M", 12, 2900}}}},
    {"RDNA4", {"gfx1201", ""}, {{{"RX 9070 XT", 64, 2970}, {"RX 9070", 56, 2520}}}},
}};

// Every compute unit of these families issues one vector instruction for 64 lanes per clock
// (GCN: four 16-lane SIMDs, each taking four clocks per instruction; RDNA: two 32-lane SIMDs).
// The dual issue of RDNA3 and later is left out.
inline constexpr double LANES_PER_COMPUTE_UNIT = 64;

// The model: nonces per second if the card did nothing but the nonce loop's VALU
// instructions at its boost clock on every lane.
inline double modelled_rate(const Card& card, double valu_per_nonce) {
    return card.compute_units * LANES_PER_COMPUTE_UNIT * card.boost_mhz * 1e6 / valu_per_nonce;
}

}  // namespace vl::bench
