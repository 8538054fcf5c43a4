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
    std::string_view name;          // as RADV_FORCE_FAMILY takes it
    std::string_view architecture;  // for the reader
    std::array<Card, 2> cards;
};

inline constexpr std::array<Family, 5> FAMILIES = {{
    {"polaris10", "GCN4", {{{"RX 580", 36, 1340}, {"RX 570", 32, 1244}}}},
    {"vega10", "GCN5", {{{"RX Vega 64", 64, 1546}, {"RX Vega 56", 56, 1471}}}},
    {"navi10", "RDNA1", {{{"RX 5700 XT", 40, 1905}, {"RX 5700", 36, 1725}}}},
    {"navi21", "RDNA2", {{{"RX 6900 XT", 80, 2250}, {"RX 6800 XT", 72, 2250}}}},
    {"gfx1100", "RDNA3", {{{"RX 7900 XTX", 96, 2500}, {"RX 7900 XT", 84, 2400}}}},
}};

// Every compute unit of these families issues one vector instruction for 64 lanes per clock
// (GCN: four 16-lane SIMDs, each taking four clocks per instruction; RDNA: two 32-lane SIMDs).
// RDNA3's dual issue is left out.
inline constexpr double LANES_PER_COMPUTE_UNIT = 64;

// The model: nonces per second if the card did nothing but the nonce loop's VALU
// instructions at its boost clock on every lane.
inline double modelled_rate(const Card& card, double valu_per_nonce) {
    return card.compute_units * LANES_PER_COMPUTE_UNIT * card.boost_mhz * 1e6 / valu_per_nonce;
}

}  // namespace vl::bench
