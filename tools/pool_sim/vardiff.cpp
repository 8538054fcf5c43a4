#include "pool_sim/vardiff.h"

#include <algorithm>
#include <cmath>

namespace vl::sim {

std::optional<unsigned> vardiff_zero_bits(unsigned current_bits, const VardiffWindow& window,
                                          double shares_per_second) {
    if (!(shares_per_second > 0) || !(window.seconds > 0)) return std::nullopt;
    if (window.shares == 0) {
        if (current_bits <= VARDIFF_MIN_ZERO_BITS) return std::nullopt;
        return current_bits - 1;
    }
    const double hashes_per_share = window.work / window.seconds / shares_per_second;
    const double wanted = std::log2(std::max(hashes_per_share, 1.0));
    if (std::abs(wanted - current_bits) <= VARDIFF_SLACK_BITS) return std::nullopt;
    const auto bits = static_cast<unsigned>(
        std::clamp(std::lround(wanted), long{VARDIFF_MIN_ZERO_BITS}, long{VARDIFF_MAX_ZERO_BITS}));
    if (bits == current_bits) return std::nullopt;
    return bits;
}

}  // namespace vl::sim
