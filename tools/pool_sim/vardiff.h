#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// A pool's variable difficulty: each connection's share target is set so that its miner finds
// about a given number of shares a second, whatever its hash rate, from the work its accepted
// shares stand for. Targets stay whole zero bits, so the rate lands within a factor of about
// 1.5 either side of the aim.
namespace vl::sim {

// The first look comes soon, so that a fast rig's burst of shares at the start target is short;
// then one every VARDIFF_INTERVAL.
inline constexpr std::chrono::seconds VARDIFF_FIRST_LOOK{2};
inline constexpr std::chrono::seconds VARDIFF_INTERVAL{10};
inline constexpr unsigned VARDIFF_MIN_ZERO_BITS = 1;
inline constexpr unsigned VARDIFF_MAX_ZERO_BITS = 64;

// What one connection did since the last look.
struct VardiffWindow {
    double work = 0;           // the mean hashes its accepted shares stand for
    std::uint64_t shares = 0;  // accepted shares
    double seconds = 0;        // since the last look (or the authorization)
};

// The zero bits of the connection's next target, or nullopt to keep the current ones: without a
// share in the window one bit easier; else the bits that make shares_per_second at the rate the
// window shows, once they are more than VARDIFF_SLACK_BITS away from the current ones (so that
// the noise of a few shares does not make it change back and forth).
inline constexpr double VARDIFF_SLACK_BITS = 0.6;
std::optional<unsigned> vardiff_zero_bits(unsigned current_bits, const VardiffWindow& window,
                                          double shares_per_second);

}  // namespace vl::sim
