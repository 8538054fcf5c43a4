#pragma once

#include <algorithm>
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

// The other vendors' cards, each modelled from the figures of the chip that Mesa's no-op shims
// stand in for (`device`: NOUVEAU_CHIPSET or INTEL_STUB_GPU_PLATFORM). Ada has no chip in Mesa
// 25.0's nouveau shim and Blackwell none either: their rows take Ampere's (GA102's) listing,
// whose instruction set they keep, Blackwell's of the module its cards run ("172 64-bit": the
// 64-bit rotations without the multiply-adds).
enum class Pipes {
    // NVIDIA Turing, Ampere, Ada: each SM issues 4 x 32 lanes per clock, but only 64 of them
    // run integer logic, shifts and IADD3 (the other 64 add only through IMAD).
    nvidia_half_integer,
    // NVIDIA Blackwell: all 128 lanes of an SM run integer instructions.
    nvidia_full_integer,
    // Intel Xe-HPG and Xe2: every lane of an Xe core runs every instruction of the listing.
    intel,
};

struct OtherCard {
    std::string_view name;
    std::string_view device;  // the shim's chip or platform whose listing models it
    Pipes pipes;
    std::uint32_t units;           // SMs or Xe cores
    std::uint32_t lanes_per_unit;  // 128 on all of these
    std::uint32_t boost_mhz;       // the vendor's boost clock (Intel: its graphics clock)
};

inline constexpr std::array<OtherCard, 7> OTHER_CARDS = {{
    {"RTX 2080 Ti", "162", Pipes::nvidia_half_integer, 68, 128, 1545},
    {"RTX 3080", "172", Pipes::nvidia_half_integer, 68, 128, 1710},
    {"RTX 4090", "172", Pipes::nvidia_half_integer, 128, 128, 2520},
    {"RTX 5090", "172 64-bit", Pipes::nvidia_full_integer, 170, 128, 2407},
    {"Arc A770", "dg2", Pipes::intel, 32, 128, 2100},
    {"Arc B580", "bmg", Pipes::intel, 20, 128, 2670},
    {"Core Ultra 7 155H", "mtl", Pipes::intel, 8, 128, 2250},
}};

// Lane-clocks of one unit per nonce: the busiest of its pipes, or its issue. `imad` are the
// additions made through the multiply-add pipe, `others` every other instruction per nonce.
inline double lane_clocks_per_nonce(Pipes pipes, double others, double imad) {
    switch (pipes) {
        case Pipes::nvidia_half_integer: {
            const double integer_pipe = others * 2;  // 64 of 128 lanes
            const double multiply_add_pipe = imad * 2;
            const double issue = others + imad;
            return std::max({integer_pipe, multiply_add_pipe, issue});
        }
        case Pipes::nvidia_full_integer:
        case Pipes::intel:
            return others + imad;
    }
    return others + imad;
}

inline double modelled_rate(const OtherCard& card, double others, double imad) {
    return card.units * double(card.lanes_per_unit) * card.boost_mhz * 1e6 /
           lane_clocks_per_nonce(card.pipes, others, imad);
}

}  // namespace vl::bench
